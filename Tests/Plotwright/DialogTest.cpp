#include "Plotwright/AdminFm.h"
#include "Plotwright/BannerPictures.h"
#include "Plotwright/ColorFm.h"
#include "Plotwright/Model/Banner.h"
#include "Plotwright/Model/DisplaceUtils.h"
#include "Plotwright/ScenarioEditor.h"
#include "Shared/Controls/EFGauge.h"
#include "Support/HexBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <gmock/gmock.h>

using namespace Plotwright;
using testing::ElementsAre;

namespace {

class ScenarioDialogs : public ScenarioEditor {
protected:
    static void Type(QDialog& Dialog, const QString& Name, const QString& Text)
    {
        QWidget& Edit = Find(Dialog, Name);
        QTest::keySequence(&Edit, QKeySequence::SelectAll);
        QTest::keyClicks(&Edit, Text);
    }

    static void ClickMap(QDialog& Dialog, int Row, Qt::KeyboardModifiers Held = {})
    {
        auto& List = Find<QListWidget>(Dialog, "MapListBox");
        QTest::mouseClick(List.viewport(), Qt::LeftButton, Held, List.visualItemRect(List.item(Row)).center());
    }

    static std::string StatusIn(QDialog& Dialog) { return Find<QLabel>(Dialog, "StatusText").text().toStdString(); }

    void EditRegion(const QString& Button, std::function<void(QDialog&)> Fill)
    {
        ExpectDialog("Region Properties", Button, std::move(Fill));
        Use({"EditRegionButton"});
    }

    void InRepository(std::function<void(QDialog&)> Work)
    {
        ExpectDialog("Map Repository", {}, std::move(Work));
        Use({"MapButton"});
    }

    const TRegion& FirstRegion() const { return *Map().Regions.GetRegion(0); }
};

} // namespace

TEST_F(ScenarioDialogs, ARegionKeepsTheMapsThatTheFilterHidesAndDropsThoseThatAreGone)
{
    Sample.Regions.GetRegion(0)->MapNames = {"gone.map", "FIELD3.map"};
    LaunchOnSample();
    EditRegion("Cancel", [](QDialog& Dialog) { Click(Dialog, "ClearButton"); });
    EXPECT_EQ(FirstRegion(), *Sample.Regions.GetRegion(0));

    EditRegion("Ok", [](QDialog& Dialog) {
        ClickMap(Dialog, 0);
        ClickMap(Dialog, 2);
        EXPECT_LT(Dialog.minimumHeight(), Dialog.maximumHeight()) << "the list of maps may take more room";
        AddToGallery(Dialog, "Plotwright/Region");
        Type(Dialog, "PlayersEdit", "4");
        ClickMap(Dialog, 0);
        Find<QLineEdit>(Dialog, "HintEdit").setText("Ørken 砂");
        Find<QComboBox>(Dialog, "ParticipateBox").setCurrentText("Minimal");
    });
    EXPECT_THAT(FirstRegion().MapNames, ElementsAre("FIELD3.map", "field2.map"));
    EXPECT_EQ(FirstRegion().Hint, "Ørken 砂");
    EXPECT_EQ(FirstRegion().Participation, TParticipation::Minimal);

    EditRegion("Ok", [](QDialog& Dialog) {
        Type(Dialog, "TextEdit", "d3");
        Click(Dialog, "ClearButton");
    });
    EXPECT_THAT(FirstRegion().MapNames, ElementsAre());
}

TEST_F(ScenarioDialogs, ARegionsColorComesFromItsLandOrFromThePicker)
{
    LaunchOnSample();
    const auto ColorAfter = [&](const QStringList& Controls, const QString& PickerButton = {}) {
        EditRegion("Ok", [&](QDialog& Dialog) {
            if (!PickerButton.isEmpty())
                ExpectDialog("Color Selection", PickerButton,
                             [](QDialog& Picker) { Type(Picker, "HTMLEdit", "#c84"); });
            for (const QString& Name : Controls)
                Click(Dialog, Name);
        });
        return FirstRegion().Color;
    };

    EXPECT_EQ(ColorAfter({"ColorButton1", "ColorResetButton"}), NeutralRegionColor);
    EXPECT_EQ(ColorAfter({"ColorButton0", "ColorResetButton"}), 0xFF75B0FF);
    EXPECT_EQ(ColorAfter({"ColorBox"}, "Cancel"), 0xFF75B0FF);
    EXPECT_EQ(ColorAfter({"ColorBox"}, "Ok"), 0xFF000C84);
}

TEST_F(ScenarioDialogs, ThePickersControlsFollowOneAnother)
{
    QWidget Parent;
    TColorForm Picker(Parent, 0xFF3D9BE0);
    const auto ClickAt = [&](const QString& Name, QPoint At) {
        QTest::mouseClick(&Find(Picker, Name), Qt::LeftButton, {}, At);
        return Find<QLineEdit>(Picker, "HTMLEdit").text().toStdString();
    };

    ExpectDialog("Color Selection", "Ok", [&](QDialog&) {
        AddToGallery(Picker, "Plotwright/ColorPicker");
        EXPECT_EQ(ClickAt("Palette", {5, 37}), "#FF0000");
        EXPECT_EQ(StatusIn(Picker), "Perceived brightness: 0.300 / 79 px.");
        EXPECT_EQ(ClickAt("BlueGauge", {Find(Picker, "BlueGauge").width() - 1, 5}), "#FF00FF");
        EXPECT_EQ(ClickAt("LightBox", {5, 221}), "#FFFFFF");
        EXPECT_EQ(StatusIn(Picker), "Perceived brightness: 1.000 / 255 px.");
        EXPECT_EQ(ClickAt("HLBox", {71, 63}), "#00FFFF");
        EXPECT_EQ(ClickAt("SatBox", {199, 5}), "#808080");

        Type(Picker, "HTMLEdit", "#00ff00?");
        EXPECT_EQ(Find<QLineEdit>(Picker, "HTMLEdit").text().toStdString(), "#00ff00?");
        EXPECT_EQ(static_cast<TEFGauge&>(Find(Picker, "GreenGauge")).GetPosition(), 255);
    });
    EXPECT_TRUE(Picker.Ask());
    EXPECT_EQ(Picker.SelectedColor(), 0xFF00FF00);
}

TEST_F(ScenarioDialogs, PropertiesFirstAskForAnArchiveAndStoreABannerInIt)
{
    Launch();
    ExpectFileDialog({});
    Use({"PropertyButton"});

    ExpectFileDialog(Archive);
    ExpectDialog("Minimap Properties", "Cancel",
                 [](QDialog& Dialog) { AddToGallery(Dialog, "Plotwright/Properties"); });
    Use({"PropertyButton"});
    EXPECT_EQ(StatusOf(*Form), "The archive has been created.");
    EXPECT_FALSE(LoadBanner(Archive));

    ASSERT_TRUE(WriteFile(Folder / "red.tga", HexBytes("00 00 0A 0000 0000 00 00000000 0100 0100 18 00 80 0000FF")));
    ExpectDialog("Minimap Properties", "Ok", [&](QDialog& Dialog) {
        Find<QLineEdit>(Dialog, "NameEdit").setText("Острова");
        Find<QLineEdit>(Dialog, "AuthorEdit").setText("Zoë");
        Find<QComboBox>(Dialog, "MagicBox").setCurrentText("Advanced");
        Type(Dialog, "WizardsEdit", "many");
        for (const auto& [Name, Text] : {std::pair("TriumphsEdit", "5"),
                                         {"RewardEdit", "6"},
                                         {"TeamEdit", "7"},
                                         {"HumansEdit", "9"},
                                         {"WidthEdit", "20"}})
            Type(Dialog, Name, Text);
        ExpectFileDialog(Folder / "red.tga");
        Click(Dialog, "ChangeButton");
    });
    Use({"PropertyButton"});
    EXPECT_EQ(Map().Header, (TScenarioHeader{"Острова", "Zoë", 8, 5, TInitialMagic::Advanced, 6, 7, 9}));
    EXPECT_EQ(Map().Cells.Size(), (TPoint{20, 8}));
    EXPECT_EQ((LoadBanner(Archive).value()[{64, 64}]), 0xFFFF0000);
    EXPECT_EQ(AlphaOf(LoadBanner(Archive).value()[{2, 2}]), 0);
}

TEST_F(ScenarioDialogs, PropertiesLeaveAloneWhatTheAuthorDidNotTouch)
{
    Sample.Header.WizardCount = 30;
    Sample.Header.InitialMagic = static_cast<TInitialMagic>(9);
    Sample.Header.GiveCode = "isles";
    ResizeMinimap(Sample, {260, 8});
    LaunchOnSample();
    const std::optional<TPixmap> Banner = LoadBanner(Archive);
    ExpectDialog("Minimap Properties", "Ok");
    Use({"PropertyButton"});
    EXPECT_TRUE(Map() == Sample);
    EXPECT_TRUE(LoadBanner(Archive) == Banner);

    ASSERT_TRUE(WriteFile(Archive, AsBytes("ruined")));
    ExpectDialog("Minimap Properties", "Ok");
    ExpectMessage("Cannot save the picture to the archive.");
    Use({"PropertyButton"});
}

TEST_F(ScenarioDialogs, ABannerComesFromEachPictureFormatOrIsTheDefaultOne)
{
    QImage Green(40, 30, QImage::Format_RGB32);
    Green.fill(Qt::green);
    for (const auto& [Name, Format] :
         {std::pair("a.bmp", "BMP"), {"a.dib", "BMP"}, {"a.JPG", "JPG"}, {"a.png", "PNG"}}) {
        ASSERT_TRUE(Green.save(QString::fromStdString((Folder / Name).string()), Format));
        const TColor Middle = LoadBannerFromFile(Folder / Name)[{64, 64}];
        EXPECT_GT(GreenOf(Middle), RedOf(Middle) + 240) << Name;
    }
    EXPECT_TRUE(LoadBannerFromFile(Folder / "media.data") == DefaultBanner());
}

TEST_F(ScenarioDialogs, AdministrationStoresTheDifficultyAsTheGameReadsIt)
{
    QWidget Parent;
    const auto Edited = [&](TScenarioHeader Header, const std::function<void(QDialog&)>& Fill) {
        TAdminForm Admin(Parent, std::move(Header));
        ExpectDialog("Administrative Options", "Ok", Fill);
        EXPECT_TRUE(Admin.Ask());
        return Admin.Header();
    };

    for (const auto& [Choice, Stored] : {std::pair("Easier", 1), {"Normal", 0}, {"Harder", 4}}) {
        const auto Choose = [Text = Choice](QDialog& Dialog) {
            Find<QComboBox>(Dialog, "DifficultyBox").setCurrentText(Text);
        };
        EXPECT_EQ(static_cast<int>(Edited({.Difficulty = TScenarioDifficulty::NoSpells}, Choose).Difficulty), Stored);
    }
    EXPECT_EQ(Edited({.Difficulty = TScenarioDifficulty::NoSpells}, {}).Difficulty, TScenarioDifficulty::NoSpells);

    const TScenarioHeader Header = Edited({}, [](QDialog& Dialog) {
        Type(Dialog, "PlayCodeEdit", "harbour");
        Type(Dialog, "GiveCodeEdit", "open-sea");
        Type(Dialog, "StoryCodeEdit", "Voyage");
        Find<QCheckBox>(Dialog, "LockBox").click();
        AddToGallery(Dialog, "Plotwright/Administration");
    });
    EXPECT_EQ(Header,
              (TScenarioHeader{.PlayCode = "harbour", .GiveCode = "open-sea", .StoryKey = "Voyage", .Locked = true}));
}

TEST_F(ScenarioDialogs, TheRepositoryAddsExtractsAndRemovesTheSelectedMaps)
{
    TCombatMap Isle = MakeSampleMap(3);
    Isle.Name = "An island with a name far too long for the list";
    ASSERT_TRUE(WriteFile(Folder / "isle.map", WriteCombatMap(Isle)));
    LaunchOnSample();
    InRepository([&](QDialog& Dialog) {
        EXPECT_FALSE(Find(Dialog, "RemoveButton").isEnabled() || Find(Dialog, "ExtractButton").isEnabled());
        ExpectFileDialog(Archive);
        ExpectMessage("Cannot add \"Sample.mini\".");
        Click(Dialog, "AddButton");
        ExpectFileDialog(Folder / "isle.map");
        Click(Dialog, "AddButton");
        EXPECT_EQ(StatusIn(Dialog), "Added 1 file(s).");

        ClickMap(Dialog, 0);
        AddToGallery(Dialog, "Plotwright/Repository");
        ClickMap(Dialog, 1, Qt::ControlModifier);
        EXPECT_FALSE(Find(Dialog, "EditButton").isEnabled());
        ExpectFileDialog(Context.MapsFolder());
        Click(Dialog, "ExtractButton");
        EXPECT_EQ(ReadFile(Context.MapsFolder() / "isle.map"), WriteCombatMap(Isle));

        for (const char* Answer : {"No", "Yes"}) {
            ExpectMessage("Are you sure want to remove 2 map(s)?", Answer);
            Click(Dialog, "RemoveButton");
        }
        EXPECT_EQ(StatusIn(Dialog), "Removed 2 file(s).");
        EXPECT_EQ(Find<QListWidget>(Dialog, "MapListBox").count(), 3);
    });
}

TEST_F(ScenarioDialogs, TheRepositoryHasTheMapEditorChangeAMap)
{
    LaunchOnSample();
    Launcher.OnStart = [](const TLauncher::TArguments& Arguments) {
        EXPECT_TRUE(WriteFile(Arguments.back(), WriteCombatMap(MakeSampleMap(9))));
    };
    InRepository([&](QDialog& Dialog) {
        ClickMap(Dialog, 0);
        Click(Dialog, "EditButton");
        EXPECT_EQ(StatusIn(Dialog), "The map has been updated.");

        Launcher.Succeeds = false;
        ClickMap(Dialog, 0);
        ExpectMessage("Sorry, for some reason I can't run the map editor.");
        Click(Dialog, "EditButton");
    });
    EXPECT_THAT(Launcher.Started.at(0), ElementsAre("Fieldwright", "-edit", testing::EndsWith(".tmp")));
    EXPECT_EQ(ReadMapFromArchive(Archive, "field2.map").value().Origins.size(), 9u);
    EXPECT_FALSE(Form->isMinimized());
}
