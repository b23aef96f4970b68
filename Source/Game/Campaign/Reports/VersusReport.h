#pragma once

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Core/Engine/Screens/PromptScreen.h"

namespace Game {

/// Introduces the sides of the combat that the campaign has just set up, and then starts it.
class TVersusReport : public TPromptScreen {
public:
    TVersusReport(TEngine& OwnEngine, const TCampaign& OwnCampaign);

    /// Builds the report; the caller sets `ModeVersus`.
    void Start();

    /// The combat's slots as they are listed: team by team, with the guardian after its side's wizards.
    std::vector<int> Order() const;

private:
    void AddEmblem();
    void AddTitles(int CentreY);
    void Leave() override { Frame.GameMode = ModeCombat; }

    const TCampaign& Campaign;
};

} // namespace Game
