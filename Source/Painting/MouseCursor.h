#pragma once

#include "Framework/Canvas.h"

#include <array>

enum class TCursorKind { Arrow, Pointer, Scroll, Wait, NotAllowed };

/// The drawn mouse cursor, which cross-fades from one kind to the next and casts a soft shadow.
class TMouseCursor {
public:
    /// What is wanted; set it before each frame.
    TCursorKind Kind = TCursorKind::Arrow;

    /// Where the scroll arrow points, in radians counter-clockwise from the right.
    float ScrollAngle = 0;

    /// Once a tick. An inactive cursor dims.
    void Update(bool MouseInactive);

    /// `Image` is "mouse.image".
    void Draw(TCanvas& Canvas, const TImage& Image, TPoint CursorPos) const;

    int AlphaOf(TCursorKind Shown) const { return KindAlpha[static_cast<int>(Shown)]; }

private:
    static constexpr int KindCount = 5;

    void DrawKind(TCanvas& Canvas, const TImage& Image, int Index, TPoint Tip, int Alpha, Blend Mode) const;

    int AnimCounter = 0;
    std::array<int, KindCount> KindAlpha{};
};
