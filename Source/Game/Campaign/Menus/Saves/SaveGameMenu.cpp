#include "Game/Campaign/Menus/Saves/SaveGameMenu.h"

#include "Game/Campaign/Rules/Campaign.h"

namespace Game {

TSaveGameMenu::TSaveGameMenu(TEngine& OwnEngine, TCampaign& OwnCampaign)
    : TSlotMenu(OwnEngine, ModeSaveGame, OwnCampaign)
{
    On(Events.EventKeyDown, Priority::Normal, &TSaveGameMenu::SaveOnEnter);
}

void TSaveGameMenu::Build()
{
    BuildMenu<TSaveSlotIcon>("SaveCurrentGame", TMenuSymbol::Save, Cue::Bell);
}

void TSaveGameMenu::SaveOnEnter(TKeyDown Press)
{
    if (TSlotIcon* Row = ChosenRow(); Row && Press.Key == Key::Enter) {
        Engine.Play(Cue::Choose);
        Confirm(*Row);
    }
}

void TSaveGameMenu::Confirm(TSlotIcon& Row)
{
    const std::string Title = static_cast<TSaveSlotIcon&>(Row).Edit.GetText();
    if (Campaign.Saves.SaveGameToFile(Campaign.Saves.Slots.SlotPath(Row.Slot), Title))
        CloseMenu();
    else
        ShowWarning("SaveFailed");
}

void TSaveGameMenu::Leave()
{
    Frame.GameMode = ModeMainMenu;
    Campaign.Manager.WhiteOut = FullWhiteOut;
}

} // namespace Game
