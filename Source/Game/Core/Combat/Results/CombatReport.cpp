#include "Game/Core/Combat/Results/CombatReport.h"

#include "Base/WideText.h"
#include "Game/Core/Combat/Results/CombatantRow.h"
#include "Game/Core/Engine/Scripts/Titles.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

namespace {

constexpr int ReportTicks = 900;
constexpr float ShowSeconds = 20;
constexpr TVec2 RowSize{640, 40};

class TCombatReportIcon : public TCombatantRow {
public:
    TCombatReportIcon(TEngine& OwnEngine, const TCombat& OwnCombat, int Slot)
        : TCombatantRow(OwnEngine, OwnCombat, Slot, RowSize, {0, 3, 4, 5, 6, 7})
    {}

private:
    void DrawCells() override
    {
        constexpr int TriumphItem = 4;
        DrawCombatant();
        DrawScoreCell(Cell(5));
        DrawItemCell(6, 1, PawnItem());
        DrawItemCell(7, 2, Player.Flags.Winner ? TriumphItem : -1);
    }

    void DrawScoreCell(const TFace& Face)
    {
        for (const int Symbol : {0, 1})
            DrawDiagFaceSymbol(Engine, Face.Faded(0.5f), Symbol);
        Engine.Fonts.ErasBk15.DrawCentred(Engine.Canvas, std::to_string(Player.TeamScore), Face.Centre,
                                          {White, 0xFFFFD775}, Face.Alpha);
        DrawDiagFaceBorder(Engine, Face);
    }
};

} // namespace

std::vector<int> SlotsByResult(const TCombat& Combat)
{
    return CombatantsBy(Combat, [](const TGamePlayer& Player) {
        return std::tuple(-Player.TeamScore, WideLowerCase(Player.Name), Player.WizardIndex);
    });
}

TCombatReport::TCombatReport(TEngine& OwnEngine, TCombat& OwnCombat)
    : TPromptScreen(OwnEngine, ModeCombatReport, ReportFade, ReportTicks), Combat(OwnCombat)
{}

void TCombatReport::ShowResults()
{
    constexpr float SlideSeconds = 1.2f;
    Combat.Manager.SkipMode = false;
    Engine.StopTurbo();

    const int Top = Round(0.6 * Frame.Height() - RowSize.Y / 2 * Combat.Players.CountActive());
    const float Overshoot = Engine.Random(2) == 0 ? 300 : -300;
    for (int Row = 0; const int Slot : SlotsByResult(Combat))
        Root.Add<TCombatReportIcon>(Combat, Slot).Place(Row++, Top, Overshoot, SlideSeconds, ShowSeconds);
    AddTitles(Top);
    Engine.Play(Cue::Report);
}

void TCombatReport::AddTitles(int TableTop)
{
    const TTitle Heading{
        .Text = Engine.Phrases.GetText("Results"),
        .Font = Engine.Fonts.ErasBd25,
        .Colors = {0xFFFFD775, 0xFFFF0000},
        .Centre = {Frame.Width() / 2, TableTop / 2 - 10},
        .Timing = {.AppearSeconds = 0.75f, .ShowSeconds = ShowSeconds, .DisappearSeconds = 1},
        .LetterDelayStep = 0.2f,
    };
    AddZoomTitle(Root, Heading, {0, 120}, {0, 200});
    AddMapTitle(Root, Combat, Heading.Centre);
}

void TCombatReport::DrawContent()
{
    DrawDragonBackdrop(Engine, 0.5f);
    Root.RenderTree();
}

void TCombatReport::Leave()
{
    Frame.GameMode = ModeWorldMap;
    if (Frame.QuickPlay)
        Engine.Window.Close();
}

} // namespace Game
