#pragma once

#include "Shared/Hex/HexGeometry.h"

#include <optional>

class TKeyboardState;

/// Where the arrow keys and W, A, S, D point: -1, 0 or 1 on each axis.
TPoint ScrollKeyDirection(const TKeyboardState& Keyboard);

/// How far a camera may look past the edges of its grid.
struct TCameraMargins {
    TPoint TopLeft;
    TPoint BottomRight;
    int CenteringSlack; ///< An axis stays centred when the view is longer than the grid by more than this.
};

inline constexpr TCameraMargins CombatMargins{{110, 111}, {120, 117}, 200};
inline constexpr TCameraMargins MapEditorMargins{{10, 11}, {20, 17}, 0};
inline constexpr TCameraMargins WorldMargins{{20, 22}, {40, 33}, 0};

/// Scrolls a view over a hexagonal grid, with inertia and a speed limit. Its owner says each tick
/// where to go, from the keys or from `EdgeAngle`.
class TCamera {
public:
    TCamera(const THexLayout& GridLayout, const TCameraMargins& ScrollMargins);

    /// Takes effect on the next move.
    void SetExtent(TPoint GridSize, TPoint NewViewSize);

    /// Speeds up along the direction, or slows down when it is (0, 0).
    void Steer(TVec2 Direction);

    /// Advances one tick and keeps the view within the margins.
    void Move();

    /// One whole tick of the game's cameras: held keys win over the mouse at an edge.
    void Update(TPoint KeyDirection, std::optional<float> EdgeAngle);

    /// The way the cursor asks to scroll, when it rests at an edge beyond which there is more to see.
    /// An open picker narrows the sensitive band.
    std::optional<float> EdgeAngle(TPoint Cursor, bool PickerOpen) const;

    TPoint ScrollPos() const;
    THexView View() const { return {Layout, ScrollPos(), ViewSize}; }

private:
    struct TAxis {
        float Position = 0;
        float Velocity = 0;
        float Lowest = 0;
        float Highest = 0;

        void SetBounds(int GridLength, int ViewLength, int Before, int After, int CenteringSlack);
        void Move();
        bool IsPushed(int Cursor, int ViewLength, int Band) const;
    };

    THexLayout Layout;
    TCameraMargins Margins;
    TPoint ViewSize{0, 0};
    TAxis Horizontal;
    TAxis Vertical;
};
