#include "Editing/ColoredList.h"
#include "Editing/DisplaceGroup.h"
#include "Editing/EditorDialog.h"
#include "Editing/Icons.h"
#include "Fieldwright/ItemButtons.h"
#include "Fieldwright/MainFm.h"
#include "Fieldwright/Model/DisplaceUtils.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace Fieldwright {

namespace {

constexpr QSize LeastSize{500, 586};
constexpr QSize FirstSize{602, 586};
constexpr int ButtonsPerRow = 5;

struct TBrushLook {
    const char* Icon;
    const char* Hint;
};

/// In the order of `TBrush`.
constexpr TBrushLook BrushLooks[] = {
    {"BrushColor", "Place individual color cells."},
    {"BrushGem", "Individual gems."},
    {"BrushSlot", "Large gem slots or special bonus items."},
    {"BrushArtifact", "Artifacts"},
    {"BrushCells", "Place and remove walls."},
    {"BrushFill", "Random color fill."},
    {"BrushOrigin", "Player origins."},
    {"BrushWall", "Mark empty cells as walls."},
    {"BrushSolidWall", "Solid walls."},
};

/// Buttons that begin with the present setting down, and tell the form the number of the one clicked.
QList<QWidget*> ButtonsFor(TMainForm* Form, void (TMainForm::*OnClick)(int), auto Setting,
                           const QList<TButtonLook>& Looks)
{
    return NewChoiceButtons(Looks, static_cast<int>(Setting), std::bind_front(OnClick, Form));
}

QLayout* InOneRow(const QList<QWidget*>& Widgets)
{
    return InRows(Widgets, CountOf(Widgets));
}

} // namespace

void TMainForm::BuildWindow()
{
    setWindowTitle("Map Editor");
    BuildMenus();
    BuildToolBar();
    AddPage("Static", {NewItemGroup(), NewBrushGroup(), NewBrushSettingsGroup(), NewOriginGroup()});
    AddPage("Utility", {NewFloorGroup(), NewDisplacementGroup()});
    connect(Pages, &QTabWidget::currentChanged, [this](int Index) {
        Tools.Page = static_cast<TToolPage>(Index);
        Panel->setFocus();
    });

    setMinimumSize(LeastSize);
    resize(FirstSize);
}

void TMainForm::BuildMenus()
{
    const auto AddItem = [this](QMenu* Menu, const char* Icon, const char* Caption, const char* Keys, auto Command) {
        return Menu->addAction(EditorIcon(Icon), Caption, QKeySequence(Keys), this, Command);
    };
    const bool ChoosesFiles = !CommandLine.EditMode;

    QMenu* FileMenu = menuBar()->addMenu("&File");
    AddItem(FileMenu, "New", "&New", "Ctrl+N", &TMainForm::NewButtonClick)->setEnabled(ChoosesFiles);
    AddItem(FileMenu, "Open", "&Open", "Ctrl+O", &TMainForm::OpenButtonClick)->setEnabled(ChoosesFiles);
    AddItem(FileMenu, "Save", "&Save", "Ctrl+S", &TMainForm::SaveButonClick);
    AddItem(FileMenu, "SaveAs", "Save &As...", "", &TMainForm::MenuSaveAsClick)->setEnabled(ChoosesFiles);
    FileMenu->addSeparator();
    AddItem(FileMenu, "Exit", "E&xit", "Alt+X", &TMainForm::MenuExitClick);

    QMenu* ToolsMenu = menuBar()->addMenu("&Tools");
    AddItem(ToolsMenu, "Properties", "&Edit map properties", "Ctrl+E", &TMainForm::PropertyButtonClick);
    AddItem(ToolsMenu, "Play", "&Play this map", "Alt+P", &TMainForm::PlayButtonClick);
}

void TMainForm::BuildToolBar()
{
    const auto AddButton = [this](const char* Caption, const char* Name, const char* Hint, auto Command) {
        return AddToolBarButton(Caption, {Name, EditorIcon(Caption), Hint}, std::bind_front(Command, this));
    };

    for (QAction* FileButton : {AddButton("New", "NewButton", "Create a new map.", &TMainForm::NewButtonClick),
                                AddButton("Open", "OpenButton", "Open an existing map.", &TMainForm::OpenButtonClick),
                                AddButton("Save", "SaveButon", "Save the map to disk.", &TMainForm::SaveButonClick)})
        FileButton->setEnabled(!CommandLine.EditMode);
    ToolBar->addSeparator();
    AddButton("Properties", "PropertyButton", "Edit map properties.", &TMainForm::PropertyButtonClick);
    AddButton("Play", "PlayButton", "Play this map.", &TMainForm::PlayButtonClick);
}

QWidget* TMainForm::NewItemGroup()
{
    const TBoardImages& Images = Drawing.Images;
    const auto Colors = ButtonsFor(this, &TMainForm::ColorButtonClick, Tools.SelectedColor, ColorButtonLooks(Images));
    const auto Gems = ButtonsFor(this, &TMainForm::GemButtonClick, Tools.SelectedGem, GemButtonLooks(Images));
    const auto Items = ButtonsFor(this, &TMainForm::ItemButtonClick, Tools.SelectedItem, ItemButtonLooks(Images));
    return NewGroup(" Item Type ", {InRows(Colors, ButtonsPerRow), InOneRow(Gems), InOneRow(Items)});
}

QWidget* TMainForm::NewBrushGroup()
{
    QList<TButtonLook> Looks;
    for (const auto [Icon, Hint] : BrushLooks)
        Looks.append({QString("BrushButton%1").arg(Looks.size()), EditorIcon(Icon), Hint});

    const auto Brushes = ButtonsFor(this, &TMainForm::BrushButtonClick, Tools.Brush, Looks);
    return NewGroup(" Brush Type ", {InRows(Brushes, ButtonsPerRow)});
}

QWidget* TMainForm::NewBrushSettingsGroup()
{
    QList<QWidget*> Buttons =
        ButtonsFor(this, &TMainForm::BrushSizeButtonClick, Tools.BrushSize,
                   {{"BrushSizeButton0", EditorIcon("OneCell"), "Draw cells one by one."},
                    {"BrushSizeButton1", EditorIcon("SevenCells"), "Draw multiple cells at a time."}});
    Buttons.append(
        NewToolButton({"FillerConfigButton", EditorIcon("Palette"), "Select color palette for color fill brush."},
                      [this] { FillerConfigButtonClick(); }));
    Buttons.append(NewToggleButton({"SymmetryButton", EditorIcon("Symmetry"), "Display the symmetry information."},
                                   [this](bool Down) { SymmetryButtonClick(Down); }));
    return NewGroup(" Brush Settings ", {InOneRow(Buttons)});
}

QWidget* TMainForm::NewOriginGroup()
{
    OriginTypeBox = NewChoiceBox("OriginTypeBox", {"Anyone", "Wizard", "Golem"}, static_cast<int>(Tools.OriginType));
    OriginTypeBox->setToolTip("Who may start at the selected origin.");
    connect(OriginTypeBox, &QComboBox::currentIndexChanged, this, &TMainForm::OriginTypeBoxChange);

    auto* Row = new QHBoxLayout;
    Row->addWidget(OriginTypeBox, 3);
    Row->addWidget(NewToolButton({"OriginRemoveBtn", EditorIcon("Remove"), "Remove the selected origin."},
                                 [this] { OriginRemoveBtnClick(); }),
                   1);
    return NewGroup(" Player Origin ", {Row});
}

QWidget* TMainForm::NewFloorGroup()
{
    FloorListBox = new TColoredList;
    FloorListBox->setObjectName("FloorListBox");
    connect(FloorListBox, &QListWidget::currentRowChanged, [this] { UpdateButtonStatus(); });
    connect(FloorListBox, &QListWidget::doubleClicked, [this] { EditFloorButtonClick(); });

    QToolButton* AddFloorButton = NewToolButton({"AddFloorButton", EditorIcon("Add"), "Add a new floor type."},
                                                [this] { AddFloorButtonClick(); });
    RemoveFloorButton = NewToolButton({"RemoveFloorButton", EditorIcon("Remove"), "Remove the current floor type."},
                                      [this] { RemoveFloorButtonClick(); });
    EditFloorButton = NewToolButton({"EditFloorButton", EditorIcon("Edit"), "Edit floor type settings."},
                                    [this] { EditFloorButtonClick(); });
    const QList<QWidget*> Sizes =
        ButtonsFor(this, &TMainForm::FloorBrushBtnClick, Tools.FloorBrushSize,
                   {{"FloorBrushBtn0", EditorIcon("OneCell"), "Draw floor one cell at a time."},
                    {"FloorBrushBtn1", EditorIcon("SevenCells"), "Draw floor with multiple cells."}});

    const QList<QWidget*> Commands{AddFloorButton, RemoveFloorButton, EditFloorButton};
    return NewGroup(" Runtime Floors ", {InOneRow({FloorListBox}), InOneRow(Commands + Sizes)});
}

QWidget* TMainForm::NewDisplacementGroup()
{
    QToolButton* MapClearButton =
        NewToolButton({"MapClearButton", EditorIcon("MapClear"), "Clear the map with empty cells."},
                      [this] { MapClearButtonClick(); });
    return NewDisplaceGroup([this](TDisplaceCommand Command) { Drawing.Follow(DisplaceMap(Document.Map, Command)); },
                            {MapClearButton});
}

} // namespace Fieldwright
