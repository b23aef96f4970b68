#pragma once

#include "Game/Campaign/Reports/PlayerTable.h"

namespace Game {

/// Tells who received what in the break between two rounds. The campaign has granted it already.
class TRewardReport : public TPlayerTable {
public:
    TRewardReport(TEngine& OwnEngine, TCampaign& OwnCampaign);

    /// Builds the report; the caller sets `ModeReward`.
    void Start();

private:
    void DrawContent() override;
    void Leave() override { ReturnToWorldMap(); }
};

} // namespace Game
