#pragma once

#include "Editing/EditorForm.h"
#include "Plotwright/MinimapDrawing.h"
#include "Plotwright/Model/MinimapTools.h"
#include "Plotwright/Model/ScenarioDocument.h"

class TColoredList;

namespace Plotwright {

/// The scenario editor's window. MainFm.cpp holds its commands, MainFmLayout.cpp builds its controls.
class TMainForm : public TEditorForm {
public:
    explicit TMainForm(TEditorContext& Surroundings);
    ~TMainForm() override;

    /// Shows the window with the scenario of that name, if there is one. False when the program should end instead.
    [[nodiscard]] bool Start(std::string_view ScenarioName);

    const TGameMinimap& Map() const { return Document.Map; }

private:
    void BuildWindow();
    void BuildToolBar();
    QWidget* NewRegionGroup();
    QWidget* NewItemGroup();
    QWidget* NewBrushGroup();
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    /// Asks what to do with the changes, if there are any. False when the author would rather keep the scenario open.
    bool MayLetScenarioGo();

    void NewButtonClick();
    void OpenButtonClick();
    bool SaveButonClick();
    void PropertyButtonClick();
    void MapButtonClick();
    void AdminButtonClick();
    void OpenFromCommandLine(std::string_view ScenarioName);
    std::optional<TPath> AskNewArchive();
    bool EnsureArchive();
    bool Report(const TOutcome& Outcome);

    void CanvasPanelMouseDown(int Button, TPoint Cell);
    void AddRegionButtonClick();
    void RemoveRegionButtonClick();
    void EditRegionButtonClick();
    void RefreshRegionList();
    void UpdateRegionButtons();

    TScenarioDocument Document;
    TMinimapTools Tools;
    TMinimapDrawing Drawing;

    TColoredList* RegionListBox = nullptr;
    QToolButton* RemoveRegionButton = nullptr;
    QToolButton* EditRegionButton = nullptr;
};

} // namespace Plotwright
