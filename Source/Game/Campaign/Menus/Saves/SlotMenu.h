#pragma once

#include "Game/Campaign/Menus/MenuScreen.h"
#include "Game/Campaign/Menus/Saves/SlotIcons.h"
#include "Game/Campaign/Rules/SaveGameLists.h"

namespace Game {

/// What the save and the load menu share: eight slots that fly in, of which one can be chosen, a title,
/// a way back, and a button that acts on the chosen slot.
class TSlotMenu : public TMenuScreen {
protected:
    TSlotMenu(TEngine& OwnEngine, TGameMode Mode, TCampaign& OwnCampaign);

    template <typename TRow>
    void BuildMenu(std::string_view TitleKey, TMenuSymbol Action, const TSoundCue& Opening)
    {
        for (int Slot = 0; Slot < SaveSlotCount; ++Slot)
            AddIcon<TRow>(Root, 10 * Slot + Engine.Random(10), 4 + 8 * Slot, Campaign, Slot);
        BuildSurround(TitleKey, Action, Opening);
    }

    /// The action button has been pressed.
    virtual void Confirm(TSlotIcon& Row) = 0;

    /// A click on a row; by default it chooses the row.
    virtual void ClickRow(TSlotIcon& Row);

    /// Whether the hexagon buttons answer this mouse button.
    virtual bool PressesButtons(TMouseButton Button) const { return Button == TMouseButton::Left; }

    TSlotIcon* ChosenRow();
    void CloseMenu();

    /// Shows a line between the title and the slots, in place of the last one.
    void ShowWarning(std::string_view Key);

    TCampaign& Campaign;

private:
    void BuildSurround(std::string_view TitleKey, TMenuSymbol Action, const TSoundCue& Opening);
    void Arrange() override;
    void KeyDownEvent(TKeyDown Press);
    void MouseDownEvent(TMouseButton Button);
    void Dismiss();
};

} // namespace Game
