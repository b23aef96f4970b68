#pragma once

#include "Game/Campaign/Menus/Saves/SlotMenu.h"

namespace Game {

/// Loads the game in a slot, which goes on at the world map. A running campaign outlives a failure.
class TLoadGameMenu : public TSlotMenu {
public:
    TLoadGameMenu(TEngine& OwnEngine, TCampaign& OwnCampaign) : TSlotMenu(OwnEngine, ModeLoadGame, OwnCampaign) {}

private:
    void Build() override;
    void ClickRow(TSlotIcon& Row) override;
    bool PressesButtons(TMouseButton) const override { return true; }
    void Confirm(TSlotIcon& Row) override;
    void Leave() override;

    /// Empty for the way back.
    TPath LoadPath;
};

} // namespace Game
