#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"
#include "Game/Core/Engine/Level.h"

namespace Game {

class TCombat;

enum class TPickerAction { Color, Spell, NextPage, OpenSpells, Back, Hide, Turn };

/// Something that a picker offers.
struct TPickerItem {
    TPickerAction Action;

    /// The items are chained in this order. A colour's place is the colour.
    int Place;
    int SpellIndex = -1;

    bool operator==(const TPickerItem&) const = default;
};

/// The measures in which the four pickers differ, in pixels.
struct TPickerLook {
    float RestSize;
    float FocusSize;
    float Gap;

    /// Sets the icon that leads to the other picker apart from the colours or spells before it.
    float SwitchGap;

    /// From how far an icon starts to swell towards the cursor.
    float CursorReach = 0;
};

/// A round icon of a picker. It swells while it has the player's attention, and a spell that cannot be
/// cast is greyed. A subclass says what attention is.
class TPickerIcon : public TFadingIcon {
public:
    static constexpr int PassCount = 3;

    TPickerIcon(TEngine& OwnEngine, const TCombat& OwnCombat, const TPickerLook& OwnLook, TPickerItem OwnItem);

    /// Under the cursor, or armed by its key.
    virtual bool HasFocus() const = 0;

    /// Gives the icon a head start, because it takes the place of another.
    void MarkReplaced();

    /// Closes slowly, growing over the whole screen.
    void CastClose();

    /// How far a cast spell has flown from its place to the middle of the screen, 0..1.
    float Flight() const { return Cast ? EaseInOut(1 - Alpha) : 0; }

    const TPickerItem Item;
    float Size = 0;

protected:
    /// Once a tick; returns how far the icon is to be swollen, 0..1.
    virtual float FollowAttention() = 0;

    void Render(int Pass) override;

    const TPickerLook Look;

private:
    void Animate() override;
    void DrawPicture();
    void DrawSpell();
    void DrawFrame(const TImage& Image, int Pattern, TColor Color = White);

    const TCombat& Combat;
    TLevel CastableFade{TLevel::Full};
    bool Cast = false;
    bool WasFocused = false;
};

} // namespace Game
