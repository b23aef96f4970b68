#pragma once

#include "Editing/EditorDialog.h"
#include "Fieldwright/Model/MapTools.h"
#include "Painting/BoardImages.h"

class QAbstractSpinBox;
class QComboBox;
class QToolButton;

namespace Fieldwright {

/// Asks which colours a random fill may use, how often each, and by which method.
class TColorFillerForm : public TEditorDialog {
public:
    TColorFillerForm(QWidget& Parent, const TBoardImages& Images, const TFillRule& Rule);

    TFillRule Rule() const;

protected:
    /// An empty dialog, for one that has more to ask before it calls `AddRuleGroups`.
    using TEditorDialog::TEditorDialog;

    void AddRuleGroups(const TBoardImages& Images, const TFillRule& Rule);

private:
    float WeightOf(TCellColor Color) const;

    TFillRule Given;
    std::array<QToolButton*, CellColorCount> ColorButtons{};
    std::array<QAbstractSpinBox*, CellColorCount> WeightEdits{};
    QComboBox* MethodBox = nullptr;
};

} // namespace Fieldwright
