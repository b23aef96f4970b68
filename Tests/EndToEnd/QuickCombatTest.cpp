#include "EndToEndTest.h"
#include "GameView.h"
#include "Support/Game/SampleBoard.h"

#include <QScreen>

namespace {

constexpr TColor Red = TerritoryColor(CellColor::Red);
constexpr TColor Green = TerritoryColor(CellColor::Green);

constexpr TRect PickerStrip{100, 525, 600, 50};
constexpr TRect Board{200, 150, 400, 300};

/// The player's land is the only green, and can grow by red or by blue.
TCombatMap GreenMeadow()
{
    constexpr int MeadowWidth = 6;
    TCombatMap Map = Game::SampleBoard({12, 8}, {});
    Map.Origins = {{{0, 0}, TOriginType::Wizard}, {{11, 7}, TOriginType::Golem}};
    for (const TPoint Pos : Map.Cells.Positions()) {
        TCellColor& Color = Map.Cells[Pos].Color;
        if (Pos.X < MeadowWidth)
            Color = CellColor::Green;
        else if (Pos.X == MeadowWidth)
            Color = Pos.Y % 2 == 0 ? CellColor::Red : CellColor::Blue;
        else
            Color = CellColor::Yellow + Color % 3;
    }
    return Map;
}

class QuickCombat : public TEndToEndTest {
protected:
    /// Makes the first move, leaves the others to the computer, and dismisses the results.
    void PlayToTheEnd(QSize WindowSize)
    {
        constexpr int MeadowArea = 8000;
        constexpr int IconArea = 150;

        SkipTutorial();
        ASSERT_TRUE(WriteFile(MapsFolder / "Meadow.map", WriteCombatMap(GreenMeadow())));
        const pid_t Process = Start("Miravel", {"-play", "Meadow.map"});

        const TGameView Game(Resolution);
        Await("the window's size", [&] { return Game.Grab().size() == WindowSize; });
        Game.AwaitPatch("the board", Green, Board, MeadowArea);
        const TPoint RedIcon = Game.AwaitPatch("the colour picker", Red, PickerStrip, IconArea);
        Game.ClickUntil("the flood", RedIcon, [&] { return Game.Find(Green, Board).Area < MeadowArea / 2; });

        Game.Press("F2");
        Game.Press("space");
        EXPECT_EQ(ExitCodeOf(Process, [] { TWindow::PressAnywhere("Return"); }), 0);
    }
};

TEST_F(QuickCombat, OnTheSoftwareRenderer)
{
    WriteSettings(TProviderKind::Software);
    PlayToTheEnd({Resolution.X, Resolution.Y});
}

TEST_F(QuickCombat, OnOpenGL)
{
    WriteSettings(TProviderKind::OpenGL);
    PlayToTheEnd({Resolution.X, Resolution.Y});
}

TEST_F(QuickCombat, ScaledToTheFullScreen)
{
    WriteSettings(TProviderKind::Software, false);
    PlayToTheEnd(QGuiApplication::primaryScreen()->size());
}

} // namespace
