#include "Game/Campaign/Reports/VictoryStatusReport.h"

#include "Game/Campaign/Reports/StandingsRow.h"

namespace Game {

TVictoryStatusReport::TVictoryStatusReport(TEngine& OwnEngine, TCampaign& OwnCampaign)
    : TPlayerTable(OwnEngine, OwnCampaign, ModeRankings, MenuFade, StandingsPace)
{}

void TVictoryStatusReport::Start()
{
    const int Top = AddRows<TVictoryStatusReportIcon>(Campaign.Rankings.Standings());
    AddHeading("FinalRankings", Top / 2 - 24, {0xFFE1FF70, 0xFF9B7F59});
    AddSubheading('"' + Campaign.Map.Title + '"', Engine.Fonts.ErasBk18, Top / 2 + 8, {0xFFE0FF5B, 0xFF50C72E});
    Engine.Play({TSample::Report, 43000, 2000, 0.5f});
}

void TVictoryStatusReport::DrawContent()
{
    DrawDragonBackdrop(Engine, 0.5f);
    Root.RenderTree();
}

} // namespace Game
