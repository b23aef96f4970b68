#include "Game/Campaign/Reports/PlayerTable.h"

namespace Game {

TPlayerRow::TPlayerRow(TEngine& OwnEngine, const TCampaign& Campaign, int PlayerIndex, int Width,
                       std::vector<int> OwnShortColumns, std::vector<int> OwnLongColumns)
    : TReportRow(OwnEngine, {Width, PlayerRowHeight}, std::move(OwnShortColumns), std::move(OwnLongColumns)),
      Player(Campaign.Players[PlayerIndex]), Wizard(*Campaign.WizardOf(Player))
{}

TPlayerTable::TPlayerTable(TEngine& OwnEngine, TCampaign& OwnCampaign, TGameMode Mode, TFadeRates Rates,
                           TTablePace OwnPace, int ProcessPriority)
    : TPromptScreen(OwnEngine, Mode, Rates, NoTimeLimit, ProcessPriority), Campaign(OwnCampaign), Pace(OwnPace)
{}

void TPlayerTable::AddHeading(std::string_view PhraseKey, int CentreY, TGradient Colors)
{
    AddTitle(Engine.Phrases.GetText(PhraseKey), Engine.Fonts.ErasBd25, CentreY, Colors, 0);
}

void TPlayerTable::AddSubheading(std::string Text, const TFont& Font, int CentreY, TGradient Colors)
{
    AddTitle(std::move(Text), Font, CentreY, Colors, 0.5f);
}

void TPlayerTable::ReturnToWorldMap()
{
    Frame.GameMode = ModeWorldMap;
    Campaign.Turn.TurnStep();
}

void TPlayerTable::AddTitle(std::string Text, const TFont& Font, int CentreY, TGradient Colors, float DelaySeconds)
{
    const TTitle Title{
        .Text = std::move(Text),
        .Font = Font,
        .Colors = Colors,
        .Centre = {Frame.Centre().X, CentreY},
        .Timing = {DelaySeconds, 0.5f, Pace.ShowSeconds, 0.5f},
        .LetterDelayStep = 0.1f,
    };
    AddZoomTitle(Root, Title, {150, 50}, {40, 40});
}

void TPlayerTable::Step()
{
    if (Root.IsEmpty() || PresentScriptsLeaving(Root))
        Fade.Close();
    else if (Frame.TutorialVisible)
        HoldPresentScripts(Root);
    else
        ReleasePresentScripts(Root);
}

} // namespace Game
