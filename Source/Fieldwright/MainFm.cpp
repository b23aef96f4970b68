#include "Fieldwright/MainFm.h"

#include "Editing/ColoredList.h"
#include "Editing/Prompts.h"
#include "Fieldwright/FloorFm.h"
#include "Fieldwright/Model/DisplaceUtils.h"
#include "Fieldwright/PropertyFm.h"
#include "Platform/Desktop/Launcher.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>
#include <fmt/core.h>

namespace Fieldwright {

namespace {

const TFileKind MapFiles{"map", "Map files"};
constexpr std::chrono::milliseconds TakeOverRetry{100};

} // namespace

TMainForm::TMainForm(TEditorContext& Surroundings, TCommandLine Switches)
    : TEditorForm(Surroundings, TCamera(CombatLayout, MapEditorMargins)), CommandLine(std::move(Switches)),
      Document(Context.Random, CommandLine.FixEnabled), Tools(Document.Map),
      Drawing(Document.Map, Media, Context.Random)
{
    BuildWindow();
    Panel->OnCellDown = [this](int, TPoint Cell) { CanvasPanelMouseDown(Cell); };
    Panel->OnCellMove = [this](TPoint Cell) { Tools.ContinueStroke(Cell); };
    Panel->OnStrokeEnd = [this] { Tools.EndStroke(); };
    SetStatus("Welcome to Map Editor!");
    UpdateButtonStatus();
}

TMainForm::~TMainForm()
{
    // The controls have to go before the members that their handlers work on.
    delete takeCentralWidget();
}

bool TMainForm::Start()
{
    if (!StartCanvas(Drawing))
        return false;
    show();
    return CommandLine.MapFileName.empty() || OpenMap(CommandLine.MapFileName) || !CommandLine.EditMode;
}

void TMainForm::TakeOver(const TPath& File)
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    if (!File.empty() && !CommandLine.EditMode)
        OpenWhenIdle(File);
}

void TMainForm::OpenWhenIdle(const TPath& File)
{
    // The answer to an open dialog is meant for the map that is there now.
    if (QApplication::activeModalWidget())
        QTimer::singleShot(TakeOverRetry, this, [this, File] { OpenWhenIdle(File); });
    else if (MayLetMapGo())
        OpenMap(File);
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    Event->setAccepted(FormCloseQuery());
}

bool TMainForm::FormCloseQuery()
{
    // The scenario editor stores the file again whatever happens to it, so there the question always comes.
    return CommandLine.EditMode ? MayLetChangesGo(*this, [this] { return SaveButonClick(); }) : MayLetMapGo();
}

bool TMainForm::MayLetMapGo()
{
    return !Document.Modified() || MayLetChangesGo(*this, [this] { return SaveButonClick(); });
}

void TMainForm::NewButtonClick()
{
    if (!MayLetMapGo())
        return;
    TNewMapForm Form(*this, Document.Map.Author);
    if (!Form.Ask())
        return;
    Document.New(Form.Name(), Form.Author(), Form.MapSize());
    RefreshFloorList();
}

void TMainForm::OpenButtonClick()
{
    if (!MayLetMapGo())
        return;
    if (const auto File = AskFileToOpen(*this, "Please select an existing map file.", MapFiles, Context.MapsFolder()))
        OpenMap(*File);
}

bool TMainForm::SaveButonClick()
{
    return Document.MapFileName().empty() ? MenuSaveAsClick() : SaveMap(Document.MapFileName());
}

bool TMainForm::MenuSaveAsClick()
{
    const TPath Start = Document.MapFileName().empty() ? Context.MapsFolder() : Document.MapFileName();
    const auto File = AskFileToSave(*this, "Save As", MapFiles, Start);
    return File && SaveMap(*File);
}

void TMainForm::PropertyButtonClick()
{
    TPropertyForm Form(*this, Document.Map);
    if (!Form.Ask())
        return;
    Form.ApplyTo(Document.Map);
    if (Form.MapSize() != Document.Map.Cells.Size())
        Drawing.Follow(ResizeMap(Document.Map, Form.MapSize()));
}

void TMainForm::PlayButtonClick()
{
    const TPath& File = Document.MapFileName();
    if (File.empty())
        return ShowError(*this, "You need to save this map first.");
    if (!SaveMap(File))
        return;

    // The game passes over such a map in silence and opens on its logo.
    if (Document.Map.Origins.empty())
        SetStatus("Map saved, but it cannot be played until it has a player origin.");
    if (!Context.Launcher.StartProgram("Miravel", {"-play", File.string()}))
        ShowError(*this, "Cannot start the game.");
}

bool TMainForm::OpenMap(const TPath& File)
{
    Tools.EndStroke();
    const TFileOutcome Outcome = Document.Open(File);
    RefreshFloorList();
    return Report(Outcome);
}

bool TMainForm::SaveMap(const TPath& File)
{
    return Report(Document.SaveMap(File));
}

bool TMainForm::Report(const TFileOutcome& Outcome)
{
    SetStatus(Outcome.Message);
    if (!Outcome.Succeeded)
        ShowError(*this, Outcome.Message);
    return Outcome.Succeeded;
}

void TMainForm::CanvasPanelMouseDown(TPoint Cell)
{
    Tools.BeginStroke(Cell);
    OriginTypeBox->setCurrentIndex(static_cast<int>(Tools.OriginType));
}

void TMainForm::OriginRemoveBtnClick()
{
    Document.Map.OriginList.Delete(Document.Map.OriginList.Selected);
}

void TMainForm::FillerConfigButtonClick()
{
    TColorFillerForm Form(*this, Drawing.Images, Tools.FillRule);
    if (Form.Ask())
        Tools.FillRule = Form.Rule();
}

void TMainForm::MapClearButtonClick()
{
    if (!Confirm(*this, "Are you sure want to clear the map?"))
        return;
    Document.Map.Clear();
    Document.Map.OriginList.Clear();
}

void TMainForm::AddFloorButtonClick()
{
    const int Added = Document.Map.Floors.Add(Context.Random);
    RefreshFloorList();
    FloorListBox->setCurrentRow(Added);
}

void TMainForm::EditFloorButtonClick()
{
    TMapFloor* Floor = Document.Map.Floors.GetItem(Tools.SelectedFloor);
    if (!Floor)
        return;
    TFloorForm Form(*this, Drawing.Images, *Floor);
    if (Form.Ask())
        *Floor = Form.Floor();
    RefreshFloorList();
}

void TMainForm::RemoveFloorButtonClick()
{
    if (!Confirm(*this, "Are you sure want to remove this floor?"))
        return;
    Document.Map.RemoveFloorCells(Tools.SelectedFloor);
    Document.Map.Floors.Delete(Tools.SelectedFloor);
    RefreshFloorList();
}

void TMainForm::RefreshFloorList()
{
    std::vector<TColoredList::TEntry> Entries;
    for (const TMapFloor& Floor : Document.Map.Floors)
        Entries.push_back(
            {fmt::format("{}: {}", Entries.size(), Floor.Hint.empty() ? "(no hint)" : Floor.Hint), Floor.EditorColor});
    FloorListBox->SetEntries(Entries);
    UpdateButtonStatus();
}

void TMainForm::UpdateButtonStatus()
{
    Tools.SelectedFloor = FloorListBox->currentRow();
    FloorListBox->setEnabled(FloorListBox->count() > 0);
    RemoveFloorButton->setEnabled(Tools.SelectedFloor != NoFloor);
    EditFloorButton->setEnabled(Tools.SelectedFloor != NoFloor);
}

} // namespace Fieldwright
