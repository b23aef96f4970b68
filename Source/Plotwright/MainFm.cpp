#include "Plotwright/MainFm.h"

#include "Editing/ColoredList.h"
#include "Editing/Prompts.h"
#include "Plotwright/AdminFm.h"
#include "Plotwright/MapFm.h"
#include "Plotwright/Model/Banner.h"
#include "Plotwright/Model/DisplaceUtils.h"
#include "Plotwright/PropertyFm.h"
#include "Plotwright/RegionFm.h"
#include "Shared/Maps/NamedFile.h"

#include <QCloseEvent>
#include <QToolButton>
#include <fmt/core.h>

namespace Plotwright {

namespace {

const TFileKind ScenarioFiles{"mini", "Minimap files"};

constexpr int LeftButton = 0;
constexpr int RightButton = 1;

QString CaptionFor(const TPath& Archive)
{
    return QString::fromStdString(Archive.empty() ? "Scenario Editor"
                                                  : "Scenario Editor - " + Archive.filename().string());
}

} // namespace

TMainForm::TMainForm(TEditorContext& Surroundings)
    : TEditorForm(Surroundings, TCamera(WorldLayout, WorldMargins)), Tools(Document.Map),
      Drawing(Document.Map, Media, Context.Random)
{
    setWindowTitle(CaptionFor({}));
    BuildWindow();
    Panel->OnCellDown = [this](int Button, TPoint Cell) { CanvasPanelMouseDown(Button, Cell); };
    Panel->OnCellMove = [this](TPoint Cell) { Tools.ContinueStroke(Cell); };
    Panel->OnStrokeEnd = [this] { Tools.EndStroke(); };
    SetStatus("Add a region and paint its path; the right button erases.");
    UpdateRegionButtons();
}

TMainForm::~TMainForm()
{
    // The controls have to go before the members that their handlers work on.
    delete takeCentralWidget();
}

bool TMainForm::Start(std::string_view ScenarioName)
{
    if (!StartCanvas(Drawing))
        return false;
    show();
    OpenFromCommandLine(ScenarioName);
    return true;
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    Event->setAccepted(MayLetScenarioGo());
}

bool TMainForm::MayLetScenarioGo()
{
    return !Document.Modified() || MayLetChangesGo(*this, [this] { return SaveButonClick(); });
}

void TMainForm::NewButtonClick()
{
    if (!MayLetScenarioGo())
        return;
    if (const std::optional<TPath> File = AskNewArchive())
        Report(Document.New(*File));
}

void TMainForm::OpenButtonClick()
{
    if (!MayLetScenarioGo())
        return;
    if (const auto File = AskFileToOpen(*this, "Select minimap file to open", ScenarioFiles, Context.ProgramFolder()))
        Report(Document.Open(*File));
}

bool TMainForm::SaveButonClick()
{
    if (!Document.Archive().empty())
        return Report(Document.Save());
    const std::optional<TPath> File = AskNewArchive();
    return File && Report(Document.SaveAs(*File));
}

void TMainForm::PropertyButtonClick()
{
    if (!EnsureArchive())
        return;
    TPropertyForm Form(*this, Document.Map, LoadBanner(Document.Archive()));
    if (!Form.Ask())
        return;

    Document.Map.Header = Form.Header();
    if (Form.MapSize() != Document.Map.Cells.Size())
        Drawing.Follow(ResizeMinimap(Document.Map, Form.MapSize()));
    if (!SaveBanner(Document.Archive(), Form.Banner()))
        ShowError(*this, "Cannot save the picture to the archive.");
}

void TMainForm::MapButtonClick()
{
    if (EnsureArchive())
        TMapForm(*this, Context, TMapRepository(Document.Archive(), Document.MapList)).exec();
}

void TMainForm::AdminButtonClick()
{
    if (!EnsureArchive())
        return;
    TAdminForm Form(*this, Document.Map.Header);
    if (Form.Ask())
        Document.Map.Header = Form.Header();
}

void TMainForm::OpenFromCommandLine(std::string_view ScenarioName)
{
    if (const std::optional<TPath> File = FindNamedFile(ScenarioName, Context.ProgramFolder()))
        Report(Document.Open(*File));
}

std::optional<TPath> TMainForm::AskNewArchive()
{
    // The game lists only the scenarios of this folder.
    return AskFileToSave(*this, "Select minimap file to work with", ScenarioFiles, Context.MapsFolder());
}

bool TMainForm::EnsureArchive()
{
    if (!Document.Archive().empty())
        return true;
    const std::optional<TPath> File = AskNewArchive();
    return File && Report(Document.CreateArchive(*File));
}

bool TMainForm::Report(const TOutcome& Outcome)
{
    setWindowTitle(CaptionFor(Document.Archive()));
    RefreshRegionList();
    SetStatus(Outcome.Status);
    for (const std::string& Error : Outcome.Errors)
        ShowError(*this, Error);
    return Outcome.Succeeded();
}

void TMainForm::CanvasPanelMouseDown(int Button, TPoint Cell)
{
    if (Button == LeftButton)
        Tools.BeginStroke(TMinimapTools::TStroke::Paint, Cell);
    else if (Button == RightButton)
        Tools.BeginStroke(TMinimapTools::TStroke::Erase, Cell);
}

void TMainForm::AddRegionButtonClick()
{
    const int Added = Document.Map.AddRegion(Context.Random);
    RefreshRegionList();
    RegionListBox->setCurrentRow(Added);
}

void TMainForm::RemoveRegionButtonClick()
{
    if (Tools.SelectedRegion == NoRegion || !Confirm(*this, "Are you sure want to remove the selected region? "))
        return;
    Document.Map.RemoveRegion(Tools.SelectedRegion);
    RefreshRegionList();
}

void TMainForm::EditRegionButtonClick()
{
    TRegion* Region = Document.Map.Regions.GetRegion(Tools.SelectedRegion);
    if (!Region)
        return;
    TRegionForm Form(*this, Drawing.Images, Document.MapList, *Region);
    if (Form.Ask())
        *Region = Form.Region();
    RefreshRegionList();
}

void TMainForm::RefreshRegionList()
{
    std::vector<TColoredList::TEntry> Entries;
    for (const TRegion& Region : Document.Map.Regions)
        Entries.push_back(
            {fmt::format("{}. {}", Entries.size() + 1, Region.Hint.empty() ? "No hint" : Region.Hint), Region.Color});
    RegionListBox->SetEntries(Entries);
    UpdateRegionButtons();
}

void TMainForm::UpdateRegionButtons()
{
    Tools.SelectedRegion = RegionListBox->currentRow();
    RemoveRegionButton->setEnabled(Tools.SelectedRegion != NoRegion);
    EditRegionButton->setEnabled(Tools.SelectedRegion != NoRegion);
}

} // namespace Plotwright
