#pragma once

#include "Game/Campaign/Reports/PlayerTable.h"

namespace Game {

/// The final rankings of a campaign, opened from the victory screen and leading back to it.
class TVictoryStatusReport : public TPlayerTable {
public:
    TVictoryStatusReport(TEngine& OwnEngine, TCampaign& OwnCampaign);

    /// Builds the report; the caller sets `ModeRankings`.
    void Start();

private:
    void DrawContent() override;
    void Leave() override { Frame.GameMode = ModeVictory; }
};

} // namespace Game
