#pragma once

#include "Game/Core/Combat/Pickers/PickerMenu.h"

namespace Game {

/// A picker whose icons swell near the cursor and are chosen with a left click.
class TMousePickerMenu : public TPickerMenu {
protected:
    TMousePickerMenu(const TPickerContext& Context, TPicker OwnKind, const TPickerLook& OwnLook);

private:
    TPickerIcon& AddItemIcon(TPickerItem Item) override;
    std::string_view HiddenPhrase() const override { return "HiddenMenuMouse"; }
    bool MouseDownEvent(TMouseButton Button);
};

/// Opens by itself whenever a mouse player is to move.
class TMouseColorMenu : public TMousePickerMenu {
public:
    explicit TMouseColorMenu(const TPickerContext& Context);

private:
    std::vector<TPickerItem> WantedItems() override { return ColorItems(); }
};

/// Shows all the spells that a mouse player knows at once.
class TMouseMagicMenu : public TMousePickerMenu {
public:
    TMouseMagicMenu(const TPickerContext& Context, TMouseColorMenu& ColorMenu);

private:
    std::vector<TPickerItem> WantedItems() override;
};

} // namespace Game
