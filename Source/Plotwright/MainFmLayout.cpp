#include "Editing/ColoredList.h"
#include "Editing/DisplaceGroup.h"
#include "Editing/Icons.h"
#include "Plotwright/MainFm.h"
#include "Plotwright/Model/DisplaceUtils.h"
#include "Plotwright/SpriteButtons.h"

#include <QAction>
#include <QGroupBox>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace Plotwright {

namespace {

constexpr QSize LeastSize{400, 548};
constexpr QSize FirstSize{604, 548};
constexpr int SidePanelWidth = 200;

/// In a narrower window the toolbar has no room for captions beside its pictures.
constexpr int WideToolBarWidth = 480;

/// The later items are kept for the scenarios that come with the game.
constexpr int OfferedItemCount = 5;

} // namespace

void TMainForm::BuildWindow()
{
    BuildToolBar();
    AddPage("Static", {NewRegionGroup(), NewItemGroup(), NewBrushGroup()});
    AddPage("Displace", {NewDisplaceGroup([this](TDisplaceCommand Command) {
                Drawing.Follow(DisplaceMinimap(Document.Map, Command));
            })});
    Pages->setFixedWidth(SidePanelWidth);

    setMinimumSize(LeastSize);
    resize(FirstSize);
}

void TMainForm::BuildToolBar()
{
    const auto AddButton = [this](const QString& Caption, const char* Name, const char* Hint, auto Command) {
        const QIcon Icon = EditorIcon(QString(Caption).remove(' '));
        return AddToolBarButton(Caption, {Name, Icon, Hint}, std::bind_front(Command, this));
    };

    AddButton("New", "NewButton", "Create a new map.", &TMainForm::NewButtonClick);
    AddButton("Open", "OpenButton", "Open an existing game archive.", &TMainForm::OpenButtonClick);
    AddButton("Save", "SaveButon", "Save the contents to archive.", &TMainForm::SaveButonClick);
    ToolBar->addSeparator();
    AddButton("Properties", "PropertyButton", "Edit minimap properties.", &TMainForm::PropertyButtonClick);
    AddButton("Map Library", "MapButton", "Edit map repository.", &TMainForm::MapButtonClick);

    // Progress codes and the lock belong to the campaign that comes with the game.
    QAction* AdminButton =
        AddButton("Administrative", "AdminButton", "Edit administrative settings.", &TMainForm::AdminButtonClick);
    AdminButton->setEnabled(false);
    AdminButton->setVisible(false);
}

QWidget* TMainForm::NewRegionGroup()
{
    RegionListBox = new TColoredList;
    RegionListBox->setObjectName("RegionListBox");
    connect(RegionListBox, &QListWidget::currentRowChanged, [this] { UpdateRegionButtons(); });
    connect(RegionListBox, &QListWidget::doubleClicked, [this] { EditRegionButtonClick(); });
    new QShortcut(
        Qt::Key_Delete, RegionListBox, [this] { RemoveRegionButtonClick(); }, Qt::WidgetShortcut);

    QToolButton* AddRegionButton = NewToolButton(
        {"AddRegionButton", EditorIcon("Add"), "Create a new playable region."}, [this] { AddRegionButtonClick(); });
    RemoveRegionButton =
        NewToolButton({"RemoveRegionButton", EditorIcon("Remove"), "Remove the currently selected region."},
                      [this] { RemoveRegionButtonClick(); });
    EditRegionButton = NewToolButton({"EditRegionButton", EditorIcon("Edit"), "Configure the selected region."},
                                     [this] { EditRegionButtonClick(); });
    return NewGroup(" Regions ",
                    {InRows({RegionListBox}, 1), InRows({AddRegionButton, RemoveRegionButton, EditRegionButton}, 3)});
}

QWidget* TMainForm::NewItemGroup()
{
    const QList<QWidget*> Buttons =
        NewChoiceButtons(ItemButtonLooks(Drawing.Images), Tools.ItemType,
                         [this](int Index) { Tools.ItemType = static_cast<TMinimapItem>(Index); });
    QWidget* Group = NewGroup(" Bonus Items ", {InRows(Buttons, OfferedItemCount)});
    for (QWidget* Button : Buttons.sliced(OfferedItemCount))
        Button->hide();
    return Group;
}

QWidget* TMainForm::NewBrushGroup()
{
    const QList<TButtonLook> Looks{
        {"BrushButton0", EditorIcon("BrushPath"), "Place path cells bound to selected region."},
        {"BrushButton1", EditorIcon("BrushItem"), "Place bonus artifacts on existing path cells."},
        {"BrushButton2", EditorIcon("BrushStart"), "Place wizard origin cells on path."},
    };
    const auto Choose = [this](int Index) { Tools.Brush = static_cast<TBrush>(Index); };
    return NewGroup(" Brush Type ",
                    {InRows(NewChoiceButtons(Looks, static_cast<int>(Tools.Brush), Choose), CountOf(Looks))});
}

void TMainForm::resizeEvent(QResizeEvent* Event)
{
    ToolBar->setToolButtonStyle(width() < WideToolBarWidth ? Qt::ToolButtonTextUnderIcon
                                                           : Qt::ToolButtonTextBesideIcon);
    TEditorForm::resizeEvent(Event);
}

} // namespace Plotwright
