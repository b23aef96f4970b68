#include "Game/Campaign/Menus/Saves/LoadGameMenu.h"

#include "Game/Campaign/Rules/Campaign.h"

namespace Game {

void TLoadGameMenu::Build()
{
    BuildMenu<TLoadSlotIcon>("LoadExistingGame", TMenuSymbol::Load, Cue::Report);
}

void TLoadGameMenu::ClickRow(TSlotIcon& Row)
{
    if (!Row.Chosen) {
        TSlotMenu::ClickRow(Row);
        return;
    }
    Engine.Play(Cue::Choose);
    Confirm(Row);
}

void TLoadGameMenu::Confirm(TSlotIcon& Row)
{
    LoadPath = Campaign.Saves.Slots.SlotPath(Row.Slot);
    CloseMenu();
}

void TLoadGameMenu::Leave()
{
    Campaign.Manager.WhiteOut = FullWhiteOut;
    const TPath File = std::exchange(LoadPath, {});
    if (File.empty()) {
        Frame.GameMode = ModeMainMenu;
        return;
    }

    const bool Loaded = Campaign.Saves.LoadGameFromFile(File);
    if (Loaded)
        Frame.CampaignActive = false;
    Frame.GameMode = Loaded ? ModeWorldMap : ModeLoadFailed;
    Engine.Timer.Reset();
}

} // namespace Game
