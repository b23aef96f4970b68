#pragma once

#include "Game/Campaign/Menus/Saves/SlotMenu.h"

namespace Game {

/// Saves the running campaign in a slot, under a title. It stays open when that fails.
class TSaveGameMenu : public TSlotMenu {
public:
    TSaveGameMenu(TEngine& OwnEngine, TCampaign& OwnCampaign);

private:
    void Build() override;
    void Confirm(TSlotIcon& Row) override;
    void Leave() override;
    void SaveOnEnter(TKeyDown Press);
};

} // namespace Game
