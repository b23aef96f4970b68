#include "Plotwright/Model/WorldSketch.h"
#include "Plotwright/ScenarioEditor.h"
#include "Support/Damage.h"
#include "Support/ReadOnlyFolder.h"

#include <QListWidget>
#include <QTabWidget>
#include <gmock/gmock.h>

TEST_F(ScenarioEditor, AWorldIsPaintedMovedAndSaved)
{
    Launch();
    Use({"AddRegionButton"});
    Drag(*Form, {{1, 2}, {2, 2}, {3, 2}});
    Use({"AddRegionButton"});
    Drag(*Form, {{3, 3}, {2, 3}, {1, 3}});
    Drag(*Form, {{2, 3}}, Qt::RightButton);
    Drag(*Form, {{5, 5}}, Qt::MiddleButton);
    Use({"BrushButton1", "ItemButton4"});
    Drag(*Form, {{2, 2}});
    Use({"BrushButton2"});
    Drag(*Form, {{1, 3}});

    Form->findChild<QTabWidget*>()->setCurrentIndex(1);
    Use({"MinMapButton"});
    EXPECT_EQ(Sketch(Map()), "0e0 S.1");

    ExpectFileDialog({});
    Use({"SaveButon"});
    EXPECT_EQ(Caption(), "Scenario Editor");
    ExpectFileDialog(Context.MapsFolder() / "Isle");
    Use({"SaveButon", "MapGrowButton", "SaveButon"});
    EXPECT_EQ(Caption(), "Scenario Editor - Isle.mini");
    EXPECT_THAT(StatusOf(*Form), testing::StartsWith("Game content saved successfully on "));
    EXPECT_TRUE(ReadScenarioFromArchive(Context.MapsFolder() / "Isle.mini") == Map());
    EXPECT_EQ(Map().Cells.Size(), (TPoint{7, 6}));

    std::filesystem::remove_all(Context.MapsFolder());
    ExpectMessage("Cannot save the game contents.");
    Use({"SaveButon"});
    EXPECT_EQ(StatusOf(*Form), "There were errors saving game content.");
}

TEST_F(ScenarioEditor, ShowsEachRegionInItsColorAndHidesWhatAuthorsMayNotUse)
{
    for (int Item = 0; Item < 5; ++Item)
        Sample.Cells[{Item + 1, 4}].Item = static_cast<TMinimapItem>(Item);
    Sample.Cells[{2, 0}].StartMark = Sample.Cells[{5, 4}].StartMark = true;
    LaunchOnSample();
    EXPECT_EQ(StatusOf(*Form), "Game content loaded successfully.");

    const TColor Yellow = PixelOf(*Form, {0, 1});
    const TColor Blue = PixelOf(*Form, {6, 2});
    EXPECT_GT(RedOf(Yellow), BlueOf(Yellow) + 20);
    EXPECT_GT(BlueOf(Blue), RedOf(Blue) + 20);
    EXPECT_FALSE(Find(*Form, "ItemButton5").isVisible());
    EXPECT_FALSE(Find(*Form, "AdminButton").isVisible());

    AddToGallery(*Form, "Plotwright/Window");
    Form->findChild<QTabWidget*>()->setCurrentIndex(1);
    AddToGallery(*Form, "Plotwright/Displace");

    Form->resize(Form->minimumSize());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Find(*Form, "MapButton").isVisible()) << "the toolbar fits the smallest window";
}

TEST_F(ScenarioEditor, RegionsAreRemovedOnlyAfterAYes)
{
    const QString Question = "Are you sure want to remove the selected region? ";
    Sample.Regions.GetRegion(2)->Hint.clear();
    LaunchOnSample();
    auto& List = Find<QListWidget>(*Form, "RegionListBox");

    List.setCurrentRow(1);
    List.setFocus();
    ExpectMessage(Question, "Yes");
    QTest::keyClick(&List, Qt::Key_Delete);
    ExpectMessage(Question, "No");
    Use({"RemoveRegionButton"});
    EXPECT_EQ(Sketch(Map()), ".000... 0...... 0...... 1...... .11111.");
    EXPECT_EQ(List.currentItem()->text().toStdString(), "2. No hint");

    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, List.mapTo(&*Form, QPoint(100, -10)));
    EXPECT_EQ(Form->focusWidget(), &Find(*Form, "CanvasPanel")) << "a click beside the list gives the keys back";

    ExpectMessage(Question, "Yes");
    ExpectMessage(Question, "Yes");
    Use({"RemoveRegionButton", "RemoveRegionButton"});
    EXPECT_EQ(List.count(), 0);
    EXPECT_FALSE(Find(*Form, "RemoveRegionButton").isEnabled() || Find(*Form, "EditRegionButton").isEnabled());
}

TEST_F(ScenarioEditor, ABrokenFileLeavesTheWorkOpenAndALockedOneLeavesNoArchive)
{
    LaunchOnSample();
    ASSERT_TRUE(WriteFile(Folder / "Broken.mini", AsBytes("no archive")));
    ExpectFileDialog(Folder / "Broken.mini");
    ExpectMessage("Cannot read map list from the archive.");
    Use({"OpenButton"});
    EXPECT_EQ(Caption(), "Scenario Editor - Sample.mini");
    EXPECT_EQ(StatusOf(*Form), "There were errors loading game content.");

    Sample.Header.Locked = true;
    ExpectFileDialog(Sample.Write(Folder.Path, "Locked.mini"));
    ExpectMessage("This map is locked and cannot be edited.");
    Use({"OpenButton"});
    EXPECT_EQ(Caption(), "Scenario Editor");
    EXPECT_EQ(Map().Regions.Count(), 0);

    ExpectFileDialog(Folder / "Mine.mini");
    Use({"SaveButon"});
    EXPECT_FALSE(ReadScenarioFromArchive(Folder / "Mine.mini").value().Header.Locked);

    ExpectFileDialog(Folder / "Fresh.mini");
    Use({"NewButton"});
    EXPECT_EQ(StatusOf(*Form), "New game content created.");
    EXPECT_EQ(Map().Header, TScenarioHeader{});
}

TEST_F(ScenarioEditor, UnsavedWorkIsLetGoOnlyAfterANoOrASuccessfulSave)
{
    const QString Question = "Do you want to save changes?";
    LaunchOnSample();
    Find<QListWidget>(*Form, "RegionListBox").setCurrentRow(1);
    ExpectDialog("Minimap Properties", "Ok");
    ExpectDialog("Region Properties", "Ok");
    ExpectFileDialog({});
    Use({"PropertyButton", "EditRegionButton", "OpenButton"});
    const std::optional<TBytes> Stored = ReadFile(Archive);
    const int Regions = Sample.Regions.Count();

    Use({"AddRegionButton"});
    ExpectMessage(Question, "Cancel");
    EXPECT_FALSE(Form->close());
    ExpectDialog("Confirm", {});
    Use({"NewButton"});
    ExpectMessage(Question, "No");
    ExpectFileDialog({});
    Use({"OpenButton"});
    EXPECT_EQ(Map().Regions.Count(), Regions + 1);
    EXPECT_EQ(ReadFile(Archive), Stored);

    ExpectMessage(Question, "Yes");
    ExpectFileDialog(Archive);
    Use({"OpenButton"});
    EXPECT_EQ(ReadScenarioFromArchive(Archive).value().Regions.Count(), Regions + 1);

    Use({"AddRegionButton"});
    std::filesystem::remove_all(Context.MapsFolder());
    ExpectMessage(Question, "Yes");
    ExpectMessage("Cannot save the game contents.");
    EXPECT_FALSE(Form->close());
    ExpectMessage(Question, "No");
    EXPECT_TRUE(Form->close());
}

TEST_F(ScenarioEditor, DoesNotStartWithoutItsPictures)
{
    for (const TDamage Damage : AllDamages) {
        DamageArchive(Folder / "media.data", Damage);
        ExpectDialog("DirectX failure", "Ok");
        EXPECT_FALSE(Form.emplace(Context).Start({}));
    }
}

TEST_F(ScenarioEditor, InAReadOnlyFolderAScenarioOpensAndEveryWriteIsRefusedAloud)
{
    const TPath LooseMap = Folder / "isle.map";
    ASSERT_TRUE(WriteFile(LooseMap, WriteCombatMap(MakeSampleMap(2))));
    const std::optional<TBytes> Before = ReadFile(Sample.Write(Folder.Path));
    const TReadOnlyFolder ReadOnly(Folder.Path);
    Launch("Sample.mini");

    ExpectMessage("Cannot save the game contents.");
    Use({"SaveButon"});
    EXPECT_EQ(StatusOf(*Form), "There were errors saving game content.");

    ExpectDialog("Minimap Properties", "Ok");
    ExpectMessage("Cannot save the picture to the archive.");
    Use({"PropertyButton"});

    ExpectDialog("Map Repository", {}, [&](QDialog& Dialog) {
        ExpectFileDialog(LooseMap);
        ExpectMessage("Cannot add \"isle.map\".");
        Click(Dialog, "AddButton");
    });
    Use({"MapButton"});

    ExpectFileDialog(Context.MapsFolder() / "Fresh.mini");
    ExpectMessage("Cannot save the game contents.");
    Use({"NewButton"});
    EXPECT_EQ(Caption(), "Scenario Editor - Sample.mini");
    EXPECT_EQ(ReadFile(Archive), Before);
}
