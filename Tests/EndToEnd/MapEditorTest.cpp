#include "EndToEndTest.h"
#include "Fieldwright/MainFm.h"
#include "GameView.h"
#include "Support/Game/SampleBoard.h"

namespace {

using testing::ElementsAre;

/// An empty map while the file is not there.
TCombatMap MapIn(const TPath& File)
{
    return ReadCombatMap(ReadFile(File).value_or(TBytes())).value_or(TCombatMap());
}

class MapEditor : public TEndToEndTest {
protected:
    void SetUp() override
    {
        Twin.setAttribute(Qt::WA_DontShowOnScreen);
        ASSERT_TRUE(Twin.Start());
    }

    Fieldwright::TMainForm Twin{TwinContext, {}};
};

TEST_F(MapEditor, APaintedMapIsSavedAndPlayed)
{
    constexpr TRect WholeFrame{0, 0, Resolution.X, Resolution.Y};
    constexpr int ManyCells = 5000;

    WriteSettings(TProviderKind::OpenGL);
    SkipTutorial();
    const pid_t Process = Start("Fieldwright");
    const TWindow Editor("Map Editor");
    Editor.Click(PlaceOf(Twin, "ColorButton1"));
    Editor.Click(PlaceOf(Twin, "BrushSizeButton1"));
    Editor.Click(PlaceOfCell(Twin, {4, 4}));
    Editor.Click(PlaceOf(Twin, "BrushButton6"));
    Editor.Click(PlaceOfCell(Twin, {4, 4}));
    Editor.Click(PlaceOfCell(Twin, {12, 20}));
    Editor.Click(PlaceOf(Twin, "SaveButon"));
    TWindow("Save As").Enter("First try");

    const TPath File = MapsFolder / "First try.map";
    Await("the map's file", [&] { return FileExists(File); });
    const TCombatMap Map = MapIn(File);
    EXPECT_THAT(Map.Origins, ElementsAre(TMapOrigin{{4, 4}}, TMapOrigin{{12, 20}}));
    for (const TPoint Cell : Neighbours({4, 4}))
        EXPECT_EQ(Map.Cells[Cell].Color, CellColor::Green);

    // A game that had not found the map would stop at its main menu, which is far less colourful.
    Editor.Click(PlaceOf(Twin, "PlayButton"));
    const TGameView Game(Resolution);
    const pid_t GameProcess = Game.Process();
    for (const TCellColor Color : {CellColor::Red, CellColor::Green, CellColor::Blue})
        Await("the board", [&] { return Game.Find(TerritoryColor(Color), WholeFrame).Area > ManyCells; });

    Editor.Press("alt+x");
    EXPECT_EQ(ExitCodeOf(Process), 0);
    Game.Press("alt+F4");
    EXPECT_EQ(ExitCodeOf(GameProcess), 0);
}

TEST_F(MapEditor, ASecondOneHandsItsFileToTheFirst)
{
    const TPath File = Home / "Été.map";
    ASSERT_TRUE(WriteFile(File, WriteCombatMap(Game::SampleBoard({5, 4}, {{1, 1}}))));
    WriteSettings(TProviderKind::Software);
    const pid_t Process = Start("Fieldwright");
    const TWindow Editor("Map Editor");
    const auto CornerIsLit = [&, Corner = PlaceOfCell(Twin, {1, 1})] {
        constexpr int DarkRim = 60;
        return Editor.Grab().pixelColor(Corner.X, Corner.Y).value() > DarkRim;
    };
    Await("the large map of a fresh editor", CornerIsLit);

    // The removed cell is work that the second one's file would replace; the first answer keeps it.
    Editor.Click(PlaceOf(Twin, "BrushButton4"));
    Editor.Click(PlaceOfCell(Twin, {6, 6}));
    for (const QString Answer : {"Escape", "alt+n"}) {
        EXPECT_EQ(ExitCodeOf(Start("Fieldwright", {"Été.map"})), 0);
        TWindow("Confirm").CloseWith(Answer);
    }
    Await("the small map", std::not_fn(CornerIsLit));
    EXPECT_EQ(TWindow::Count("Map Editor"), 1);

    Editor.Press("ctrl+e");
    TWindow("Map Properties").Enter("Handed over");
    Editor.Press("ctrl+s");
    Await("the saved name", [&] { return MapIn(File).Name == "Handed over"; });
    EXPECT_EQ(MapIn(File).Cells.Size(), (TPoint{5, 4}));

    Editor.Press("alt+x");
    EXPECT_EQ(ExitCodeOf(Process), 0);
}

} // namespace
