#pragma once

#include "Editing/EditorDialog.h"
#include "Plotwright/Model/ColorFields.h"

#include <memory>

class TEFColorBox;
class TEFGauge;

namespace Plotwright {

/// The colour picker. It keeps hue, saturation and lightness, so that a hue survives a visit to black or grey.
class TColorForm : public TEditorDialog {
public:
    TColorForm(QWidget& Parent, TColor Initial);

    /// Opaque.
    TColor SelectedColor() const { return WithAlpha(HSLToARGB(Color), 255); }

private:
    QLayout* NewFieldBoxes();
    QWidget* NewFieldBox(const QString& Name, std::unique_ptr<TColorField> Field);
    QLayout* NewSwatchAndEdit();
    QLayout* NewGauges();

    void SetColor(THSLColor NewColor);
    void GaugeChange(int Channel);
    void HTMLEditChange(const QString& Text);
    void UpdateAllButHTML();

    THSLColor Color;
    QList<QWidget*> FieldBoxes;
    QList<TEFGauge*> Gauges;
    TEFColorBox* const ColorBox;
    QLineEdit* const HTMLEdit;
};

} // namespace Plotwright
