#pragma once

#include "Game/Campaign/Menus/MenuScreen.h"
#include "Game/Campaign/Menus/Scenarios/SelectMinimapScripts.h"

namespace Game {

class TCampaign;
class TMinimapListBrowser;

/// Shows the scenarios as pages of a honeycomb, which follows the "maps" folder while it is open,
/// and loads the one that is clicked.
class TMinimapMenu : public TMenuScreen {
public:
    TMinimapMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, const TMinimapFiles& OwnList,
                 TMinimapListBrowser& OwnBrowser);

private:
    void Build() override;
    void Arrange() override;
    void DrawBackdrop() override;
    void Leave() override;
    void MouseDownEvent(TMouseButton Button);

    void UpdateArrows(int ScenarioCount);
    void UpdateSlots(const std::vector<TMinimapFile>& Scenarios);
    std::string HintText();
    void Navigate(TMenuSymbol Arrow);
    void StartScenario();

    TCampaign& Campaign;
    const TMinimapFiles& List;
    TMinimapListBrowser& Browser;

    int Page = 0;
    int SlotsPerPage = 0;

    /// Empty for the way back.
    TPath Chosen;
};

} // namespace Game
