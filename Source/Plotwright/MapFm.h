#pragma once

#include "Plotwright/MapListBox.h"

#include <QDialog>

class QLabel;
struct TEditorContext;

namespace Plotwright {

/// The map repository: adds combat maps to the scenario's archive, removes and extracts them, and
/// has the map editor change them.
class TMapForm : public QDialog {
public:
    TMapForm(QWidget& Parent, TEditorContext& Surroundings, TMapRepository MapsOfScenario);

    /// Refused while the map editor is at work.
    void reject() override;

private:
    QPushButton* NewActionButton(const QString& Caption, void (TMapForm::*Command)());

    void AddButtonClick();
    void RemoveButtonClick();
    void EditButtonClick();
    void ExtractButtonClick();
    bool RunFieldwright(const TPath& File);

    void ApplyFilter();
    void UpdateButtons();
    void Report(const TOutcome& Outcome);

    TEditorContext& Context;
    TMapRepository Repository;
    TMapFilter Filter;

    TMapListBox* const MapListBox;
    QPushButton* const RemoveButton;
    QPushButton* const EditButton;
    QPushButton* const ExtractButton;
    QLabel* const StatusText;
};

} // namespace Plotwright
