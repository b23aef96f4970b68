#pragma once

#include "Editing/EditorForm.h"
#include "Fieldwright/MapDrawing.h"
#include "Fieldwright/Model/CommandLine.h"
#include "Fieldwright/Model/MapDocument.h"
#include "Fieldwright/Model/MapTools.h"

class QComboBox;
class TColoredList;

namespace Fieldwright {

/// The map editor's window. MainFm.cpp holds its commands, MainFmLayout.cpp builds its controls.
class TMainForm : public TEditorForm {
public:
    TMainForm(TEditorContext& Surroundings, TCommandLine Switches);
    ~TMainForm() override;

    /// Shows the window with the map that the command line names. False when the program should end instead.
    [[nodiscard]] bool Start();

    /// A later instance was started, perhaps on a file: comes to the front and opens it.
    void TakeOver(const TPath& File);

    const TGameMap& Map() const { return Document.Map; }

private:
    void BuildWindow();
    void BuildMenus();
    void BuildToolBar();
    QWidget* NewItemGroup();
    QWidget* NewBrushGroup();
    QWidget* NewBrushSettingsGroup();
    QWidget* NewOriginGroup();
    QWidget* NewFloorGroup();
    QWidget* NewDisplacementGroup();

    void closeEvent(QCloseEvent* Event) override;

    void NewButtonClick();
    void OpenButtonClick();
    bool SaveButonClick();
    bool MenuSaveAsClick();
    void PropertyButtonClick();
    void PlayButtonClick();
    void MenuExitClick() { close(); }
    bool FormCloseQuery();
    /// Asks what to do with the changes, if there are any. False when the author would rather keep the map open.
    bool MayLetMapGo();
    void OpenWhenIdle(const TPath& File);
    bool OpenMap(const TPath& File);
    bool SaveMap(const TPath& File);
    bool Report(const TFileOutcome& Outcome);

    void CanvasPanelMouseDown(TPoint Cell);
    void ColorButtonClick(int Tag) { Tools.SelectedColor = Tag; }
    void GemButtonClick(int Tag) { Tools.SelectedGem = static_cast<TSlotContent>(Tag); }
    void ItemButtonClick(int Tag) { Tools.SelectedItem = static_cast<TArtifactKind>(Tag); }
    void BrushButtonClick(int Tag) { Tools.SelectBrush(static_cast<TBrush>(Tag)); }
    void BrushSizeButtonClick(int Tag) { Tools.BrushSize = static_cast<TBrushSize>(Tag); }
    void FloorBrushBtnClick(int Tag) { Tools.FloorBrushSize = static_cast<TBrushSize>(Tag); }
    void SymmetryButtonClick(bool Down) { Document.Map.ShowSymmetry = Down; }
    void OriginTypeBoxChange(int Index) { Tools.SetOriginType(static_cast<TOriginType>(Index)); }
    void OriginRemoveBtnClick();
    void FillerConfigButtonClick();
    void MapClearButtonClick();
    void AddFloorButtonClick();
    void EditFloorButtonClick();
    void RemoveFloorButtonClick();
    void RefreshFloorList();
    void UpdateButtonStatus();

    const TCommandLine CommandLine;
    TMapDocument Document;
    TMapTools Tools;
    TMapDrawing Drawing;

    QComboBox* OriginTypeBox = nullptr;
    TColoredList* FloorListBox = nullptr;
    QToolButton* RemoveFloorButton = nullptr;
    QToolButton* EditFloorButton = nullptr;
};

} // namespace Fieldwright
