#include "Game/Core/Combat/Pickers/KeyboardPickers.h"

#include "Game/Core/Engine/Drawing/KeyCaps.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

namespace {

constexpr TPickerLook KeybColorLook{.RestSize = 40, .FocusSize = 64, .Gap = 12, .SwitchGap = 18};
constexpr TPickerLook KeybMagicLook{.RestSize = 48, .FocusSize = 84, .Gap = 12, .SwitchGap = 24};

constexpr int HighestDigit = 9;

/// The highest digit turns the page.
constexpr int SpellsPerPage = HighestDigit - 1;

int HideKey(bool Keypad)
{
    return Keypad ? Key::KeypadPoint : Key::Backspace;
}

int KeyOf(TPickerItem Item, bool Keypad)
{
    switch (Item.Action) {
    case TPickerAction::Hide: return HideKey(Keypad);
    case TPickerAction::Turn: return Keypad ? Key::Enter : Key::Tab;
    case TPickerAction::NextPage: return DigitKey(HighestDigit, Keypad);
    case TPickerAction::OpenSpells:
    case TPickerAction::Back: return DigitKey(0, Keypad);
    default: return DigitKey(Item.Place + 1, Keypad);
    }
}

class TKeybPickerIcon : public TPickerIcon {
public:
    using TPickerIcon::TPickerIcon;

    bool HasFocus() const override { return Armed; }
    int VirtualKey() const { return KeyOf(Item, KeypadCaps); }

    bool Armed = false;
    bool KeypadCaps = false;

private:
    float FollowAttention() override
    {
        ArmedFade.Follow(Armed, 16, 12);
        return ArmedFade.Eased();
    }

    void Render(int Pass) override
    {
        if (Pass < PassCount) {
            TPickerIcon::Render(Pass);
            return;
        }
        // Beside its icon a wide cap would reach into the next one, so it goes below.
        const TVec2 Offset = HasWideKeyCap(VirtualKey()) ? TVec2(0.2f, 0.5f) : TVec2(0.5f, 0.35f);
        DrawKeyCap(Engine, static_cast<TKeyCapPart>(Pass - PassCount), VirtualKey(), KeypadCaps,
                   Position + Offset * Size, EasedAlpha());
    }

    TLevel ArmedFade;
};

} // namespace

TKeybPickerMenu::TKeybPickerMenu(const TPickerContext& Context, TPicker OwnKind, const TPickerLook& OwnLook)
    : TPickerMenu(Context, OwnKind, OwnLook)
{
    On(Events.EventKeyDown, Priority::Normal, &TKeybPickerMenu::KeyDownEvent);
}

void TKeybPickerMenu::Open(int RingPosition)
{
    TPickerMenu::Open(RingPosition);
    KeypadMode = Player().InputDevice == TInputDevice::Keypad;
}

TPickerIcon& TKeybPickerMenu::AddItemIcon(TPickerItem Item)
{
    auto& Icon = Root.Add<TKeybPickerIcon>(Combat, Look, Item);
    Icon.KeypadCaps = KeypadMode;
    return Icon;
}

void TKeybPickerMenu::WhileOpen()
{
    TPickerMenu::WhileOpen();
    if (KeypadMode)
        KeepNumLockOn(Engine.Keyboard);
}

bool TKeybPickerMenu::KeyDownEvent(TKeyDown Press)
{
    if (!IsOpen() || !AcceptsKeys())
        return false;
    TKeybPickerIcon* Icon = FindOpenIcon<TKeybPickerIcon>(
        Root, [Press](const TKeybPickerIcon& Each) { return Each.VirtualKey() == Press.Key; });
    if (!Icon)
        return Press.Key == HideKey(KeypadMode) && Reveal();
    if (Icon->Armed)
        return Choose(*Icon);

    for (TKeybPickerIcon* Other : Root.ChildrenOf<TKeybPickerIcon>())
        Other->Armed = false;
    if (Icon->Item.Action == TPickerAction::NextPage)
        return Choose(*Icon);
    Icon->Armed = true;
    OfferColorOf(Icon);
    return true;
}

TKeybColorMenu::TKeybColorMenu(const TPickerContext& Context)
    : TKeybPickerMenu(Context, TPicker::KeyboardColor, KeybColorLook)
{}

TKeybMagicMenu::TKeybMagicMenu(const TPickerContext& Context, TKeybColorMenu& ColorMenu)
    : TKeybPickerMenu(Context, TPicker::KeyboardMagic, KeybMagicLook)
{
    PairWith(ColorMenu);
}

std::vector<TPickerItem> TKeybMagicMenu::WantedItems()
{
    const std::vector<int>& Known = Player().Magic.KnownSpells;
    const bool Paged = CountOf(Known) > HighestDigit;
    if (!Paged || Page * SpellsPerPage >= CountOf(Known))
        Page = 0;
    const int First = Page * SpellsPerPage;
    const int Count = Paged ? std::min(SpellsPerPage, CountOf(Known) - First) : CountOf(Known);

    std::vector<TPickerItem> Items;
    for (int Place = 0; Place < Count; ++Place)
        Items.push_back({TPickerAction::Spell, Place, Known[First + Place]});
    if (Paged)
        Items.push_back({TPickerAction::NextPage, Count});
    AppendActions(Items, CountOf(Items));
    return Items;
}

void TKeybMagicMenu::Abandon()
{
    TKeybPickerMenu::Abandon();
    Page = 0;
}

void TKeybMagicMenu::Forget()
{
    TKeybPickerMenu::Forget();
    Page = 0;
}

} // namespace Game
