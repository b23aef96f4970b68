#include "EndToEndTest.h"
#include "Framework/Widgets/Pictures.h"
#include "GameView.h"
#include "Plotwright/MainFm.h"
#include "Plotwright/MapFm.h"
#include "Plotwright/PropertyFm.h"
#include "Plotwright/RegionFm.h"
#include "Support/Game/MenuSteps.h"

namespace {

using testing::ElementsAre;

constexpr TColor BannerColor = 0xFFFF00FF;
constexpr TColor RegionColor = TerritoryColor(CellColor::Green);
constexpr TCellRange PathCells{{1, 2}, {5, 5}};
constexpr TPoint StartCell{1, 2};

struct TMenuPlaces {
    TPoint NewGame;
    TPoint Start;
};

/// Walks a twin of the game through its menus.
TMenuPlaces MeasureMenus(TPoint Resolution)
{
    using namespace Game;
    TGameHarness Twin;
    const TSampleScenario Sample;
    Sample.Write(Twin.Folder.Path);
    Twin.Settings.Resolution = Resolution;
    Twin.SkipTutorial();
    Twin.Start();
    Twin.Click({});

    const auto IsNewGame = [](const TMainMenuButtonIcon& Button) { return Button.Entry == TMainMenuEntry::NewGame; };
    const TVec2 NewGame = AwaitIcon<TMainMenuButtonIcon>(Twin, Twin.Game().MainMenu, IsNewGame).Position;
    ChooseMainMenuEntry(Twin, TMainMenuEntry::NewGame);
    ChooseScenario(Twin, Sample.Header.Title);
    return {Round(NewGame), Round(AwaitIcon<TMenuButtonIcon>(Twin, Twin.Game().WizardMenu).Position)};
}

class ScenarioEditor : public TEndToEndTest {
protected:
    void SetUp() override
    {
        Twin.setAttribute(Qt::WA_DontShowOnScreen);
        ASSERT_TRUE(Twin.Start(""));
        ASSERT_TRUE(WriteFile(MapsFolder / "Field.map", WriteCombatMap(MakeSampleMap(MaxOrigins))));
        ASSERT_TRUE(SavePng(TPixmap({64, 64}, BannerColor), MapsFolder / "Banner.png"));
        WriteSettings(TProviderKind::Software);
        SkipTutorial();
    }

    static TPoint FirstMapOf(QWidget& Dialog)
    {
        constexpr int IntoFirstRow = 12;
        const TPoint Middle = PlaceOf(Dialog, "MapListBox");
        return Middle + TPoint{0, IntoFirstRow - Dialog.findChild<QWidget*>("MapListBox")->height() / 2};
    }

    void ChooseTitleAndBanner(const TWindow& Editor)
    {
        Plotwright::TPropertyForm Form(Twin, Twin.Map(), std::nullopt);
        Editor.Click(PlaceOf(Twin, "PropertyButton"));
        TWindow("Select minimap file to work with").Enter("Voyage");

        const TWindow Properties("Minimap Properties");
        Properties.Click(PlaceOf(Form, "ChangeButton"));
        TWindow("Select image for minimap").Enter("Banner.png");
        Properties.Click(PlaceOf(Form, "NameEdit"));
        Properties.Enter("A short voyage");
    }

    void AddMapAndRenameItInFieldwright(const TWindow& Editor)
    {
        Plotwright::TMapForm Form(Twin, TwinContext, {Archive, NoMaps});
        Editor.Click(PlaceOf(Twin, "MapButton"));

        const TWindow Repository("Map Repository");
        Repository.Click(PlaceOf(Form, "AddButton"));
        TWindow("Select maps to add").Enter("Field.map");
        Await("the added map", [&] { return ReadMapFromArchive(Archive, "Field.map").has_value(); });
        Repository.Click(FirstMapOf(Form));
        Repository.Click(PlaceOf(Form, "EditButton"));

        const TWindow Fieldwright("Map Editor");
        Fieldwright.Press("ctrl+e");
        TWindow("Map Properties").Enter("Renamed");
        Fieldwright.Press("alt+x");
        TWindow("Confirm").CloseWith("alt+y");
        Await("the edited map", [&] { return ReadMapFromArchive(Archive, "Field.map").value().Name == "Renamed"; });
        Repository.CloseWith("Escape");
    }

    void AddGreenRegionWithTheMap(const TWindow& Editor)
    {
        Plotwright::TRegionForm Form(Twin, {}, NoMaps, {});
        Editor.Click(PlaceOf(Twin, "AddRegionButton"));
        Editor.Click(PlaceOf(Twin, "EditRegionButton"));

        const TWindow Region("Region Properties");
        Region.Click(PlaceOf(Form, "ColorButton4"));
        Region.Click(PlaceOf(Form, "ColorResetButton"));
        Region.Click(FirstMapOf(Form));
        Region.CloseWith("Return");
    }

    void PaintPathAndSave(const TWindow& Editor)
    {
        for (const TPoint Cell : PathCells)
            Editor.Click(PlaceOfCell(Twin, Cell));
        Editor.Click(PlaceOf(Twin, "BrushButton2"));
        Editor.Click(PlaceOfCell(Twin, StartCell));
        Editor.Click(PlaceOf(Twin, "SaveButon"));
        Await("the saved path", [&] { return ReadScenarioFromArchive(Archive).value().Cells[StartCell].StartMark; });
    }

    void StartScenarioInTheGame()
    {
        constexpr TRect FirstSlot{0, 95, 240, 110};
        constexpr TRect Middle{250, 150, 300, 300};
        constexpr int BannerArea = 2000;
        constexpr int PathArea = 8000;

        const pid_t Process = Start("Miravel");
        const TMenuPlaces Menus = MeasureMenus(Resolution);
        const TGameView Game(Resolution);
        Game.ClickUntil("the scenario list", Menus.NewGame,
                        [&] { return Game.Find(BannerColor, FirstSlot).Area > BannerArea; });
        const TPoint Banner = Game.AwaitPatch("the banner", BannerColor, FirstSlot, BannerArea);

        // Neither click does anything on the other one's screen.
        Await("the world map", [&] {
            Game.Click(Banner);
            Game.Click(Menus.Start);
            return Game.Find(RegionColor, Middle).Area > PathArea;
        });

        Game.Press("alt+F4");
        EXPECT_EQ(ExitCodeOf(Process), 0);
    }

    const TPath Archive = MapsFolder / "Voyage.mini";
    TMapList NoMaps;
    Plotwright::TMainForm Twin{TwinContext};
};

TEST_F(ScenarioEditor, ANewScenarioIsListedAndStartedByTheGame)
{
    const pid_t Process = Start("Plotwright");
    const TWindow Editor("Scenario Editor");
    ChooseTitleAndBanner(Editor);
    AddMapAndRenameItInFieldwright(Editor);
    AddGreenRegionWithTheMap(Editor);
    PaintPathAndSave(Editor);
    const std::optional<TBytes> Saved = ReadFile(Archive);
    Editor.Click(PlaceOf(Twin, "BrushButton0"));
    Editor.Click(PlaceOfCell(Twin, {6, 6}));
    Editor.Press("alt+F4");
    TWindow("Confirm").CloseWith("Escape");
    Editor.Press("alt+F4");
    TWindow("Confirm").CloseWith("alt+n");
    EXPECT_EQ(ExitCodeOf(Process), 0);
    EXPECT_EQ(ReadFile(Archive), Saved);

    const TScenario Scenario = ReadScenarioFromArchive(Archive).value();
    EXPECT_EQ(Scenario.Header.Title, "A short voyage");
    ASSERT_EQ(Scenario.Regions.Count(), 1);
    EXPECT_THAT(Scenario.Regions.GetRegion(0)->MapNames, ElementsAre("Field.map"));

    StartScenarioInTheGame();
}

} // namespace
