#include "Plotwright/MapFm.h"

#include "Editing/EditorContext.h"
#include "Editing/Icons.h"
#include "Editing/Prompts.h"
#include "Editing/ToolButtons.h"
#include "Platform/Desktop/Launcher.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <fmt/core.h>

namespace Plotwright {

namespace {

const TFileKind MapFiles{"map", "Map files"};
constexpr QSize FirstRepositorySize{380, 500};
constexpr QSize ActionIconSize{20, 20};
constexpr int WaitMilliseconds = 50;

} // namespace

TMapForm::TMapForm(QWidget& Parent, TEditorContext& Surroundings, TMapRepository MapsOfScenario)
    : QDialog(&Parent), Context(Surroundings), Repository(std::move(MapsOfScenario)),
      MapListBox(new TMapListBox(Repository.Maps())),
      RemoveButton(NewActionButton("Remove", &TMapForm::RemoveButtonClick)),
      EditButton(NewActionButton("Edit", &TMapForm::EditButtonClick)),
      ExtractButton(NewActionButton("Extract", &TMapForm::ExtractButtonClick)), StatusText(new QLabel)
{
    setWindowTitle("Map Repository");
    MapListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(MapListBox, &QListWidget::itemSelectionChanged, this, &TMapForm::UpdateButtons);
    StatusText->setObjectName("StatusText");

    QPushButton* AddButton = NewActionButton("Add", &TMapForm::AddButtonClick);
    auto* Column = new QVBoxLayout(this);
    Column->addWidget(NewGroup(" Map Repository ", {InRows({MapListBox}, 1)}), 1);
    Column->addWidget(NewFilterGroup(Filter, [this] { ApplyFilter(); }));
    Column->addWidget(NewGroup(" Actions ", {InRows({AddButton, RemoveButton, EditButton, ExtractButton}, 4)}));
    Column->addWidget(StatusText);
    resize(FirstRepositorySize);
    ApplyFilter();
}

void TMapForm::reject()
{
    if (isEnabled())
        QDialog::reject();
}

QPushButton* TMapForm::NewActionButton(const QString& Caption, void (TMapForm::*Command)())
{
    auto* Button = new QPushButton(EditorIcon(Caption), Caption);
    Button->setObjectName(Caption + "Button");
    Button->setIconSize(ActionIconSize);
    Button->setAutoDefault(false);
    connect(Button, &QPushButton::clicked, this, Command);
    return Button;
}

void TMapForm::AddButtonClick()
{
    const std::vector<TPath> Files = AskFilesToOpen(*this, "Select maps to add", MapFiles, Context.MapsFolder());
    if (!Files.empty())
        Report(Repository.Add(Files));
}

void TMapForm::RemoveButtonClick()
{
    const TMapKeys Keys = MapListBox->SelectedKeys();
    if (Confirm(*this, fmt::format("Are you sure want to remove {} map(s)?", Keys.size())))
        Report(Repository.Remove(Keys));
}

void TMapForm::EditButtonClick()
{
    Report(Repository.Edit(MapListBox->SelectedKeys().front(), std::bind_front(&TMapForm::RunFieldwright, this)));
}

void TMapForm::ExtractButtonClick()
{
    if (const std::optional<TPath> Folder = BrowseForFolder(*this, "Destination Folder", Context.ProgramFolder()))
        StatusText->setText(QString::fromStdString(Repository.Extract(MapListBox->SelectedKeys(), *Folder).Status));
}

bool TMapForm::RunFieldwright(const TPath& File)
{
    const std::unique_ptr<TChildProcess> Editor = Context.Launcher.StartChild("Fieldwright", {"-edit", File.string()});
    if (!Editor)
        return false;

    QWidget& MainWindow = *parentWidget();
    const Qt::WindowStates Before = MainWindow.windowState();
    MainWindow.setWindowState(Before | Qt::WindowMinimized);
    setEnabled(false);

    // Events are still served, or the desktop would take the program for hung.
    while (!Editor->WaitForEnd(WaitMilliseconds))
        QCoreApplication::processEvents();

    setEnabled(true);
    MainWindow.setWindowState(Before);
    activateWindow();
    return true;
}

void TMapForm::ApplyFilter()
{
    MapListBox->FillMapList(Filter);
    UpdateButtons();
}

void TMapForm::UpdateButtons()
{
    const auto Selected = MapListBox->selectedItems().size();
    RemoveButton->setEnabled(Selected > 0);
    ExtractButton->setEnabled(Selected > 0);
    EditButton->setEnabled(Selected == 1);
}

void TMapForm::Report(const TOutcome& Outcome)
{
    ApplyFilter();
    StatusText->setText(QString::fromStdString(Outcome.Status));
    for (const std::string& Error : Outcome.Errors)
        ShowError(*this, Error);
}

} // namespace Plotwright
