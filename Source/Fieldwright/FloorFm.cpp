#include "Fieldwright/FloorFm.h"

#include "Editing/ToolButtons.h"
#include "Shared/Controls/EFColorBox.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QGroupBox>
#include <QLineEdit>

namespace Fieldwright {

TFloorForm::TFloorForm(QWidget& Parent, const TBoardImages& Images, const TMapFloor& Floor)
    : TColorFillerForm(Parent, "Floor Settings"), HintEdit(NewTextEdit("HintEdit", Floor.Hint, MapTextLength)),
      ColorBox(new TEFColorBox)
{
    HintEdit->setPlaceholderText("your description");

    ColorBox->setObjectName("ColorBox");
    ColorBox->setToolTip("Choose the color of this floor in the editor.");
    ColorBox->setFixedSize(24, 24);
    ColorBox->SetStyle({.OuterColor = 0xFFDFDBD1, .InnerColor = 0xFFF2F0EC, .GridSize = 12});
    ColorBox->SetColor(Floor.EditorColor);
    ColorBox->OnClick = [this] { ColorBoxClick(); };

    auto* Row = new QHBoxLayout;
    Row->addWidget(HintEdit);
    Row->addWidget(ColorBox);
    AddGroup(NewGroup(" Appearance in Editor ", {Row}));
    AddRuleGroups(Images, {Floor.Weights, Floor.Method});
}

TMapFloor TFloorForm::Floor() const
{
    const auto [Weights, Method] = Rule();
    return {HintEdit->text().toStdString(), Weights, Method, ColorBox->GetColor()};
}

void TFloorForm::ColorBoxClick()
{
    const QColor Chosen = QColorDialog::getColor(QColor::fromRgb(ColorBox->GetColor()), this);
    if (Chosen.isValid())
        ColorBox->SetColor(Chosen.rgb());
}

} // namespace Fieldwright
