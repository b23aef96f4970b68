#include "Game/Campaign/Reports/StatusReport.h"

#include "Game/Campaign/Reports/StandingsRow.h"

namespace Game {

TStatusReport::TStatusReport(TEngine& OwnEngine, TCampaign& OwnCampaign)
    : TPlayerTable(OwnEngine, OwnCampaign, ModeStatus, ReportFade, StandingsPace)
{}

void TStatusReport::Start()
{
    const int Top = AddRows<TStatusReportIcon>(Campaign.Rankings.Standings());
    AddHeading("Rankings", Top / 2 - 20);
    AddSubheading(Engine.Phrases.Format("WinnerTriumphs", Campaign.Map.TriumphsToWin), Engine.Fonts.ErasBk15,
                  Top / 2 + 8, {0xFFE0FF5B, 0xFFFFB02B});
    Engine.Play(Cue::Bell);
}

void TStatusReport::DrawContent()
{
    DrawDragonBackdrop(Engine, 0.5f);
    Root.RenderTree();
}

} // namespace Game
