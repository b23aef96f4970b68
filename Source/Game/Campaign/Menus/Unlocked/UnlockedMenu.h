#pragma once

#include "Game/Campaign/Menus/MenuScreen.h"
#include "Game/Campaign/Scenarios/MinimapListBrowsers.h"

namespace Game {

class TCampaign;

/// Shows the spells, wizards and scenarios that the code of a victory has just unlocked.
class TUnlockedMenu : public TMenuScreen {
public:
    TUnlockedMenu(TEngine& OwnEngine, const TCampaign& OwnCampaign, const TMinimapFiles& OwnScenarios,
                  TMinimapListBrowser& OwnBrowser);

private:
    void Build() override;
    void Arrange() override;
    void Leave() override;
    void DrawBackdrop() override;
    void CountTick();
    void KeyDownEvent(TKeyDown) { Dismiss(); }
    void MouseDownEvent(TMouseButton) { Dismiss(); }

    void Dismiss();
    bool IsNewCode(std::string_view Code) const;
    void AddSpells();
    void AddWizards();

    /// The scanner may find them only while the screen is already shown.
    void AddScenarios();

    const TCampaign& Campaign;
    const TMinimapFiles& Scenarios;
    TMinimapListBrowser& Browser;
    int Ticks = 0;
};

} // namespace Game
