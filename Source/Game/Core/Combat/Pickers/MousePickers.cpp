#include "Game/Core/Combat/Pickers/MousePickers.h"

#include "Game/Core/Rules/Combat.h"

namespace Game {

namespace {

constexpr TPickerLook MouseColorLook{.RestSize = 32, .FocusSize = 64, .Gap = 4, .SwitchGap = 20, .CursorReach = 76};
constexpr TPickerLook MouseMagicLook{.RestSize = 40, .FocusSize = 84, .Gap = 6, .SwitchGap = 30, .CursorReach = 92};
static_assert(MouseColorLook.FocusSize <= LargestPickerIcon && MouseMagicLook.FocusSize <= LargestPickerIcon);

class TMousePickerIcon : public TPickerIcon {
public:
    using TPickerIcon::TPickerIcon;

    bool HitTest() const override { return Alpha >= 0.01f && CursorDistance() < 0.55f * Size; }
    bool HasFocus() const override { return HitTest(); }

private:
    float CursorDistance() const { return Distance(Engine.Frame.CursorPos, Position); }

    float FollowAttention() override
    {
        constexpr float Near = 24;
        return Clamp01(1 - (CursorDistance() - Near) / (Look.CursorReach - Near));
    }
};

} // namespace

TMousePickerMenu::TMousePickerMenu(const TPickerContext& Context, TPicker OwnKind, const TPickerLook& OwnLook)
    : TPickerMenu(Context, OwnKind, OwnLook)
{
    On(Events.EventMouseDown, Priority::Normal, &TMousePickerMenu::MouseDownEvent);
}

TPickerIcon& TMousePickerMenu::AddItemIcon(TPickerItem Item)
{
    return Root.Add<TMousePickerIcon>(Combat, Look, Item);
}

bool TMousePickerMenu::MouseDownEvent(TMouseButton Button)
{
    if (!IsOpen() || Button != TMouseButton::Left)
        return false;
    TPickerIcon* Icon = FocusedIcon();
    return Icon ? Choose(*Icon) : Reveal();
}

TMouseColorMenu::TMouseColorMenu(const TPickerContext& Context)
    : TMousePickerMenu(Context, TPicker::MouseColor, MouseColorLook)
{}

TMouseMagicMenu::TMouseMagicMenu(const TPickerContext& Context, TMouseColorMenu& ColorMenu)
    : TMousePickerMenu(Context, TPicker::MouseMagic, MouseMagicLook)
{
    PairWith(ColorMenu);
}

std::vector<TPickerItem> TMouseMagicMenu::WantedItems()
{
    std::vector<TPickerItem> Items;
    for (const int Spell : Player().Magic.KnownSpells)
        Items.push_back({TPickerAction::Spell, Spell, Spell});
    AppendActions(Items, Combat.Book.Spells.Count());
    return Items;
}

} // namespace Game
