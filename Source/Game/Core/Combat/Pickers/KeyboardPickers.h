#pragma once

#include "Game/Core/Combat/Pickers/PickerMenu.h"

namespace Game {

/// A picker whose icons wear key caps, for the main keyboard or for the keypad. The first press of a key
/// arms its icon and the second chooses it.
class TKeybPickerMenu : public TPickerMenu {
protected:
    TKeybPickerMenu(const TPickerContext& Context, TPicker OwnKind, const TPickerLook& OwnLook);

    virtual bool AcceptsKeys() const { return true; }

private:
    TPickerIcon& AddItemIcon(TPickerItem Item) override;
    std::string_view HiddenPhrase() const override { return KeypadMode ? "HiddenMenuDot" : "HiddenMenuBk"; }
    void Open(int RingPosition) override;
    void WhileOpen() override;
    bool KeyDownEvent(TKeyDown Press);

    bool KeypadMode = false;
};

/// Opens by itself whenever a keyboard player is to move.
class TKeybColorMenu : public TKeybPickerMenu {
public:
    explicit TKeybColorMenu(const TPickerContext& Context);

private:
    std::vector<TPickerItem> WantedItems() override { return ColorItems(); }
};

/// Shows a keyboard player's spells, in pages when there are more of them than digits.
class TKeybMagicMenu : public TKeybPickerMenu {
public:
    TKeybMagicMenu(const TPickerContext& Context, TKeybColorMenu& ColorMenu);

private:
    std::vector<TPickerItem> WantedItems() override;
    void NextPage() override { ++Page; }
    void Abandon() override;
    void Forget() override;

    /// While a page is turning, a digit could mean either of two spells.
    bool AcceptsKeys() const override { return !IsInTransition(); }

    int Page = 0;
};

} // namespace Game
