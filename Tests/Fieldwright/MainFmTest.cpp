#include "Fieldwright/MainFm.h"
#include "Fieldwright/Model/Sketch.h"
#include "Support/Damage.h"
#include "Support/Editors/EditorTest.h"
#include "Support/ReadOnlyFolder.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Fieldwright;

namespace {

class MapEditor : public TEditorTest {
protected:
    bool Launch(const TCommandLine& CommandLine = {})
    {
        Form.emplace(Context, CommandLine);
        return Form->Start() && Activate();
    }

    /// Offscreen, no window manager gives the focus back after a dialog.
    bool Activate()
    {
        Form->activateWindow();
        return QTest::qWaitForWindowActive(&*Form);
    }

    void LaunchOnBlueMap(TPoint Size, bool EditMode = false)
    {
        ASSERT_TRUE(WriteFile(MapFile, WriteCombatMap(BlueMap(Size))));
        ASSERT_TRUE(Launch({.MapFileName = MapFile, .EditMode = EditMode}));
    }

    void Use(const QStringList& Buttons, const std::vector<TPoint>& Cells = {})
    {
        for (const QString& Name : Buttons)
            Click(*Form, Name);
        if (!Cells.empty())
            Drag(*Form, Cells);
    }

    void ShowPage(TToolPage Page) { Form->findChild<QTabWidget*>()->setCurrentIndex(static_cast<int>(Page)); }

    void PressKeys(const char* Shortcut)
    {
        ASSERT_TRUE(Activate());
        QTest::keySequence(&*Form, QKeySequence(Shortcut));
    }

    void Photograph(std::string_view Name)
    {
        Form->CanvasPanel().ProcessTick();
        Form->CanvasPanel().RenderFrame();
        AddToGallery(*Form, Name);
    }

    const TGameMap& Map() const { return Form->Map(); }
    TCombatMap StoredMap() const { return ReadCombatMap(ReadFile(MapFile).value()).value(); }

    const TPath MapFile = Context.MapsFolder() / "isle.map";
    std::optional<TMainForm> Form;
};

} // namespace

TEST_F(MapEditor, EachBrushPlacesWhatItsButtonsShow)
{
    LaunchOnBlueMap({8, 3});
    Use({"ColorButton4"}, {{0, 0}, {1, 0}});
    Use({"BrushButton1", "GemButton3"}, {{2, 0}});
    Use({"BrushButton2", "GemButton5"}, {{6, 1}});
    Use({"BrushButton3", "ItemButton4"}, {{3, 0}});
    Use({"BrushButton4"}, {{0, 2}, {1, 2}, {2, 2}});
    Use({"BrushButton7"}, {{1, 2}});
    Use({"BrushButton8"}, {{2, 2}});
    EXPECT_EQ(Sketch(Map()), "44*!77oo 77777oOo .w#777oo");
    EXPECT_EQ((Map().Cells[{2, 0}].Gem()), TMagicColor::Purple);
    EXPECT_EQ((Map().Cells[{6, 1}].Content()), TSlotContent::Spell);
    EXPECT_EQ((Map().Cells[{3, 0}].Artifact()), TArtifactKind::Dynamite);

    ExpectDialog("Color Filler", "Ok", [](QDialog& Dialog) {
        AddToGallery(Dialog, "Fieldwright/ColorFiller");
        for (const QString Color : {"Red", "Cyan", "Yellow", "Orange", "White", "Purple", "Blue", "Brown"})
            Click(Dialog, Color + "Button");
    });
    Use({"FillerConfigButton", "BrushButton5", "BrushSizeButton1"}, {{3, 1}});
    EXPECT_EQ(Sketch(Map()), "44*117oo 77111oOo .w#117oo");

    const TColor Green = PixelOf(*Form, {3, 0});
    EXPECT_GT(GreenOf(Green), RedOf(Green) + 50);
}

TEST_F(MapEditor, OriginsAreTypedRemovedAndJudgedByTheOverlay)
{
    LaunchOnBlueMap({15, 3});
    auto& TypeBox = Find<QComboBox>(*Form, "OriginTypeBox");
    Use({"BrushButton6"}, {{4, 1}, {2, 1}});
    Use({}, {{7, 1}});
    Use({"OriginRemoveBtn", "OriginRemoveBtn"}, {{12, 1}});
    TypeBox.setCurrentText("Golem");
    Use({}, {{2, 1}});
    EXPECT_EQ(TypeBox.currentText(), "Anyone");
    Use({"BrushButton0", "OriginRemoveBtn"});
    EXPECT_EQ(Map().Origins, (std::vector<TMapOrigin>{{{2, 1}}, {{12, 1}, TOriginType::Golem}}));

    const auto Redness = [&](TPoint Cell) {
        const TPoint Corner = Form->CanvasPanel().View().CellToScreen(Cell);
        PixelOf(*Form, Cell);
        const TColor BesideNumber = Form->CanvasPanel().ReadFrame()[Corner + TPoint{3, 11}];
        return RedOf(BesideNumber) - BlueOf(BesideNumber);
    };
    EXPECT_LT(Redness({0, 1}), 0);
    Use({"SymmetryButton"});
    EXPECT_GT(Redness({0, 1}), 50);
    EXPECT_LT(Redness({7, 1}), -50);
}

TEST_F(MapEditor, FloorsAreAddedEditedPaintedAndRemoved)
{
    LaunchOnBlueMap({4, 1});
    ShowPage(TToolPage::Utility);
    auto& List = Find<QListWidget>(*Form, "FloorListBox");
    Use({}, {{3, 0}});
    Use({"AddFloorButton"}, {{0, 0}});
    Use({"AddFloorButton", "FloorBrushBtn1"}, {{3, 0}});
    EXPECT_EQ(Sketch(Map()), "a7bb");

    const auto Edit = [](QDialog& Dialog) {
        Find<QLineEdit>(Dialog, "HintEdit").setText("Рифы ☂");
        for (const QString Color : {"Green", "Cyan", "Yellow", "Orange", "White", "Purple", "Blue"})
            Click(Dialog, Color + "Button");
        QTest::keyClick(&Find(Dialog, "RedEdit"), Qt::Key_Up);
        QTest::keyClicks(&Find(Dialog, "BrownEdit"), "x");
        for (int Step = 0; Step < 5; ++Step)
            QTest::keyClick(&Find(Dialog, "BrownEdit"), Qt::Key_Down);
        Find<QComboBox>(Dialog, "MethodBox").setCurrentText("Bunches");
        Click(Dialog, "ColorBox");
        AddToGallery(Dialog, "Fieldwright/FloorSettings");
    };
    for (const QString Answer : {"Cancel", "Ok"}) {
        EXPECT_EQ(List.item(1)->text(), "1: (no hint)");
        ExpectDialog("Floor Settings", Answer, Edit);
        ExpectDialog("Select Color", "OK",
                     [](QDialog& Dialog) { static_cast<QColorDialog&>(Dialog).setCurrentColor(0x123456); });
        Use({"EditFloorButton"});
    }
    const TMapFloor& Floor = *Map().Floors.GetItem(1);
    EXPECT_EQ(List.currentItem()->text(), "1: Рифы ☂");
    EXPECT_EQ(Floor.Weights, (TIntProbList{{{CellColor::Red, 1.25f}, {CellColor::Brown, 0.25f}}}));
    EXPECT_EQ(Floor.Method, TFillMethod::Bunches);
    EXPECT_EQ(Floor.EditorColor, 0xFF123456);

    for (const QString Answer : {"No", "Yes", "Yes"}) {
        ExpectMessage("Are you sure want to remove this floor?", Answer);
        Use({"RemoveFloorButton"});
    }
    EXPECT_EQ(Sketch(Map()).find_first_of("ab"), std::string::npos);
    EXPECT_FALSE(List.isEnabled() || Find(*Form, "EditFloorButton").isEnabled());
}

TEST_F(MapEditor, DisplacementButtonsDoWhatTheirHintsSay)
{
    LaunchOnBlueMap({1, 1});
    Use({"BrushButton6"}, {{0, 0}});
    ShowPage(TToolPage::Utility);
    const std::pair<const char*, TPoint> Steps[] = {
        {"MapGrow", {2, 2}},  {"MoveUpLeft", {1, 1}}, {"MoveDown", {1, 3}},     {"MoveUpRight", {2, 2}},
        {"MoveUp", {2, 0}},   {"MoveLeft", {1, 0}},   {"MoveDownLeft", {0, 1}}, {"MoveDownRight", {1, 2}},
        {"MoveLeft", {0, 2}}, {"MoveRight", {1, 2}},  {"Center", {2, 2}},       {"MinMap", {0, 0}}};
    for (const auto& [Name, Cell] : Steps) {
        Use({QString(Name) + "Button"});
        EXPECT_TRUE(Map().Origins[0].Pos == Cell && Map().IsPresent(Cell)) << Name;
    }

    ExpectMessage("Are you sure want to clear the map?", "Yes");
    Use({"MapClearButton"});
    EXPECT_EQ(Sketch(Map()), ".");
    EXPECT_TRUE(Map().Origins.empty());
}

TEST_F(MapEditor, MovedCellsTakeTheirSparklesAlong)
{
    LaunchOnBlueMap({6, 1});
    ShowPage(TToolPage::Utility);
    TCanvasPanel& Panel = Form->CanvasPanel();
    const auto Middles = [&] {
        Panel.RenderFrame();
        const TPixmap Frame = Panel.ReadFrame();
        std::vector<TColor> Colors;
        for (const TPoint Cell : Map().Cells.Positions())
            Colors.push_back(Frame[Panel.View().CellToScreen(Cell) + Panel.View().Layout.Centre]);
        return Colors;
    };

    const std::vector<TColor> Before = Middles();
    Use({"MoveRightButton"});
    const std::vector<TColor> After = Middles();
    EXPECT_EQ(std::vector(After.begin() + 1, After.end()), std::vector(Before.begin(), Before.end() - 1));
}

TEST_F(MapEditor, ANewMapIsDescribedSavedAndPlayed)
{
    LaunchOnBlueMap({2, 2});
    ShowPage(TToolPage::Utility);
    Use({"AddFloorButton"});
    ExpectMessage("Do you want to save changes?", "No");
    ExpectDialog("Create a new map", "Ok", [](QDialog& Dialog) {
        Find<QLineEdit>(Dialog, "NameEdit").setText("Coral Isle");
        Find<QSpinBox>(Dialog, "WidthEdit").setValue(999);
        EXPECT_EQ(Dialog.minimumSize(), Dialog.maximumSize()) << "nothing to gain from a larger dialog";
        AddToGallery(Dialog, "Fieldwright/NewMap");
    });
    PressKeys("Ctrl+N");
    EXPECT_EQ(Map().Cells.Size(), (TPoint{256, 24}));
    EXPECT_FALSE(Find(*Form, "RemoveFloorButton").isEnabled());

    ExpectMessage("You need to save this map first.");
    Use({"PlayButton"});
    ExpectFileDialog("isle");
    ExpectDialog("Save As", "Yes");
    Use({"SaveButon"});
    EXPECT_EQ(StatusOf(*Form), "Map saved successfully.");

    Use({"MapGrowButton"});
    ExpectDialog("Map Properties", "Ok", [](QDialog& Dialog) {
        Find<QSpinBox>(Dialog, "HeightEdit").setValue(3);
        Find<QSpinBox>(Dialog, "DynamiteEdit").setValue(40);
        AddToGallery(Dialog, "Fieldwright/MapProperties");
    });
    PressKeys("Ctrl+E");
    PressKeys("Alt+P");
    const TCombatMap Stored = StoredMap();
    EXPECT_EQ(std::tuple(Stored.Name, Stored.Cells.Size(), Stored.BombStrength, Stored.DynamiteStrength),
              std::tuple("Coral Isle", TPoint{260, 3}, 12, 40))
        << "a grown map keeps the width that the dialog would not offer";
    EXPECT_EQ(Launcher.Started, (std::vector<TLauncher::TArguments>{{"Miravel", "-play", MapFile.string()}}));
    EXPECT_EQ(StatusOf(*Form), "Map saved, but it cannot be played until it has a player origin.");
}

TEST_F(MapEditor, FileErrorsAreShownAndNothingGoesOnAfterThem)
{
    LaunchOnBlueMap({2, 1});
    ASSERT_TRUE(WriteFile(Context.MapsFolder() / "torn.map", AsBytes("torn")));
    ExpectFileDialog("torn.map");
    ExpectMessage("Error reading from file.");
    Use({"OpenButton"});
    ExpectMessage("Cannot open file for reading.");
    Form->TakeOver(Folder / "none.map");
    EXPECT_EQ(Sketch(Map()), "77");
    EXPECT_NE(StatusOf(*Form), "Map loaded successfully.");

    const TReadOnlyFolder ReadOnly(Folder.Path);
    ExpectMessage("Cannot open file for writing.");
    Use({"PlayButton"});
    EXPECT_TRUE(Launcher.Started.empty());
}

TEST_F(MapEditor, DialogsConfirmedUnchangedAndStrokesThatChangeNothingLeaveNothingToSave)
{
    TCombatMap Reef = BlueMap({3, 1});
    Reef.Floors.Add(Context.Random);
    Reef.Floors.GetItem(0)->Weights = {{{CellColor::Blue, 1}, {CellColor::Red, 1.0f / 3}}};
    Reef.Cells[{1, 0}].Floor = 0;
    Reef.Cells[{2, 0}].Present = false;
    ASSERT_TRUE(WriteFile(MapFile, WriteCombatMap(Reef)));
    ASSERT_TRUE(Launch({.MapFileName = MapFile}));

    ExpectDialog("Map Properties", "Ok");
    Use({"PropertyButton"});
    Use({"BrushButton6"}, {{2, 0}});
    ShowPage(TToolPage::Utility);
    Find<QListWidget>(*Form, "FloorListBox").setCurrentRow(0);
    ExpectDialog("Floor Settings", "Ok");
    Use({"EditFloorButton"}, {{1, 0}});
    EXPECT_TRUE(Form->close()) << "a floor painted over itself only draws its pattern anew";
}

TEST_F(MapEditor, UnsavedWorkIsLetGoOnlyAfterANoOrASuccessfulSave)
{
    const QString Question = "Do you want to save changes?";
    const TPath OtherFile = Context.MapsFolder() / "other.map";
    ASSERT_TRUE(WriteFile(OtherFile, WriteCombatMap(BlueMap({3, 1}))));
    LaunchOnBlueMap({2, 1});
    Use({"ColorButton4"}, {{0, 0}});
    ExpectMessage(Question, "Cancel");
    EXPECT_FALSE(Form->close());
    ExpectDialog("Confirm", {});
    PressKeys("Ctrl+N");
    ExpectMessage(Question, "Cancel");
    Form->TakeOver(OtherFile);
    EXPECT_EQ(Sketch(Map()), "47");
    EXPECT_EQ(Sketch(StoredMap()), "77");

    ExpectMessage(Question, "Yes");
    ExpectFileDialog({});
    Use({"OpenButton"});
    EXPECT_EQ(Sketch(StoredMap()), "47");

    Use({}, {{1, 0}});
    ExpectMessage(Question, "No");
    Form->TakeOver(OtherFile);
    EXPECT_EQ(Sketch(Map()), "777");
    EXPECT_EQ(Sketch(StoredMap()), "47");

    ExpectDialog("Create a new map", "Ok");
    Use({"NewButton", "BrushButton4"}, {{0, 0}});
    ExpectMessage(Question, "Yes");
    ExpectFileDialog({});
    EXPECT_FALSE(Form->close()) << "the file dialog was cancelled";
    ExpectMessage(Question, "Yes");
    ExpectFileDialog(OtherFile);
    ExpectDialog("Save As", "Yes");
    EXPECT_TRUE(Form->close());
    EXPECT_EQ(Sketch(ReadCombatMap(ReadFile(OtherFile).value()).value()).front(), '.');
}

TEST_F(MapEditor, AHandedOverFileWaitsForTheOpenDialog)
{
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(WriteFile(MapFile, WriteCombatMap(BlueMap({2, 1}))));
    ExpectDialog("Map Properties", "Ok", [&](QDialog&) { Form->TakeOver(MapFile); });
    Use({"PropertyButton"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Sketch(Map()) == "77"; }));
}

TEST_F(MapEditor, EditModeKeepsToItsFileAndClosesOnlyOnceItIsSaved)
{
    LaunchOnBlueMap({2, 1}, true);
    Use({"NewButton", "OpenButton"}, {{0, 0}});
    PressKeys("Ctrl+O");
    Form->TakeOver(Folder / "other.map");

    ExpectMessage("Do you want to save changes?", "Cancel");
    EXPECT_FALSE(Form->close());
    std::filesystem::remove_all(Context.MapsFolder());
    ExpectMessage("Do you want to save changes?", "Yes");
    ExpectMessage("Cannot open file for writing.");
    EXPECT_FALSE(Form->close());

    EnsureFolder(Context.MapsFolder());
    ExpectMessage("Do you want to save changes?", "Yes");
    PressKeys("Alt+X");
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Sketch(StoredMap()), "07");
}

TEST_F(MapEditor, DoesNotStartWithoutItsPicturesOrInEditModeWithoutItsFile)
{
    ExpectMessage("Cannot open file for reading.");
    EXPECT_TRUE(Launch({.MapFileName = MapFile}));
    ExpectMessage("Cannot open file for reading.");
    EXPECT_FALSE(Launch({.MapFileName = MapFile, .EditMode = true}));

    for (const TDamage Damage : AllDamages) {
        DamageArchive(Folder / "media.data", Damage);
        ExpectDialog("DirectX failure", "Ok");
        EXPECT_FALSE(Launch());
    }
}

TEST_F(MapEditor, KeysScrollALargeMapToItsMargin)
{
    ASSERT_TRUE(Launch());
    TCanvasPanel& Panel = Form->CanvasPanel();
    QTest::keyPress(&Panel, Qt::Key_Right);
    QTest::keyPress(&Panel, Qt::Key_W);
    for (int Tick = 0; Tick < 100; ++Tick)
        Panel.ProcessTick();
    EXPECT_EQ(Panel.View().Scroll, (TPoint{32 * 20 - Panel.width() + 20, -11}));
}

TEST_F(MapEditor, FitsItsSmallestSizeAndGivesEveryButtonAPictureAndAHint)
{
    ASSERT_TRUE(Launch());
    EXPECT_EQ(StatusOf(*Form), "Welcome to Map Editor!");
    EXPECT_EQ(Form->minimumSizeHint().expandedTo(Form->minimumSize()), Form->minimumSize());
    for (const QToolButton* Button : Form->findChildren<QToolButton*>(QRegularExpression("^(?!qt_|Scroll).+")))
        EXPECT_FALSE(Button->icon().isNull() || Button->toolTip().isEmpty()) << Button->objectName().toStdString();

    Form->resize(Form->minimumSize());
    Photograph("Fieldwright/Smallest");

    Form->resize(1000, 700);
    Use({"BrushButton4", "BrushSizeButton1"}, {{14, 14}, {16, 14}, {18, 14}, {20, 14}, {16, 16}});
    Use({"BrushButton7"}, {{14, 14}});
    Use({"BrushButton8"}, {{20, 14}});
    Use({"BrushSizeButton0"});
    for (int Item = 0; Item < 6; ++Item) {
        Use({"BrushButton1", QString("GemButton%1").arg(Item)}, {{8 + 3 * Item, 20}});
        Use({"BrushButton2"}, {{6 + 4 * Item, 9}});
        Use({"BrushButton3", QString("ItemButton%1").arg(Item)}, {{8 + 3 * Item, 22}});
    }
    for (int Type = 0; Type < 3; ++Type) {
        Use({"BrushButton6"}, {{3 + 12 * Type, Type == 1 ? 3 : 27}});
        Find<QComboBox>(*Form, "OriginTypeBox").setCurrentIndex(Type);
    }
    ShowPage(TToolPage::Utility);
    for (int Floor = 0; Floor < 3; ++Floor)
        Use({"AddFloorButton", "FloorBrushBtn1"}, {{10 + 5 * Floor, 27}, {11 + 5 * Floor, 27}});
    Photograph("Fieldwright/Floors");

    ShowPage(TToolPage::Static);
    Use({"SymmetryButton"});
    Photograph("Fieldwright/Symmetry");
}
