#pragma once

#include "Game/Campaign/Reports/PlayerTable.h"

namespace Game {

/// The rankings of a campaign in progress, opened from the action menu.
class TStatusReport : public TPlayerTable {
public:
    TStatusReport(TEngine& OwnEngine, TCampaign& OwnCampaign);

    /// Builds the report; the caller sets `ModeStatus`.
    void Start();

private:
    void DrawContent() override;
    void Leave() override { ReturnToWorldMap(); }
};

} // namespace Game
