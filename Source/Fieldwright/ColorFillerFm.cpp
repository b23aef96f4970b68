#include "Fieldwright/ColorFillerFm.h"

#include "Fieldwright/ItemButtons.h"
#include "Fieldwright/Model/WeightText.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace Fieldwright {

namespace {

constexpr int ColorsPerRow = 3;
constexpr int ColorButtonWidth = 34;
constexpr int WeightEditWidth = 72;

/// Takes any text, and steps the weight that the text stands for.
class TWeightEdit final : public QAbstractSpinBox {
public:
    TWeightEdit(const QString& Name, float Weight)
    {
        setObjectName(Name);
        setMinimumWidth(WeightEditWidth);
        Show(Weight);
    }

    void stepBy(int Steps) override { Show(StepWeight(ParseWeight(text().toStdString()), Steps > 0)); }

private:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void Show(float Weight) { lineEdit()->setText(QString::fromStdString(FormatWeight(Weight))); }
};

/// The same weight for each key, whatever the order.
bool HoldsTheSame(const TIntProbList& Some, const TIntProbList& Others)
{
    return Some.Entries.size() == Others.Entries.size() && std::ranges::all_of(Some.Entries, [&](TWeightedKey Entry) {
               const TWeightedKey* Other = Others.Find(Entry.Key);
               return Other && *Other == Entry;
           });
}

} // namespace

TColorFillerForm::TColorFillerForm(QWidget& Parent, const TBoardImages& Images, const TFillRule& Rule)
    : TEditorDialog(Parent, "Color Filler")
{
    AddRuleGroups(Images, Rule);
}

void TColorFillerForm::AddRuleGroups(const TBoardImages& Images, const TFillRule& Rule)
{
    Given = Rule;
    QList<TButtonLook> Looks = ColorButtonLooks(Images);
    auto* Grid = new QGridLayout;
    for (TCellColor Color = 0; Color < CellColorCount; ++Color) {
        const TWeightedKey* Entry = Rule.Weights.Find(Color);
        auto* Edit = WeightEdits[Color] = new TWeightEdit(ColorName(Color) + "Edit", Entry ? Entry->Weight : 1);
        Edit->setEnabled(false);

        Looks[Color].Name = ColorName(Color) + "Button";
        auto* Button = ColorButtons[Color] =
            NewToggleButton(Looks[Color], [Edit](bool Down) { Edit->setEnabled(Down); });
        Button->setChecked(Entry != nullptr);
        Button->setFixedWidth(ColorButtonWidth);
        Button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Button->setFocusPolicy(Qt::TabFocus);

        Grid->addWidget(Button, Color / ColorsPerRow, Color % ColorsPerRow * 2);
        Grid->addWidget(Edit, Color / ColorsPerRow, Color % ColorsPerRow * 2 + 1);
    }
    AddGroup(NewGroup(" Color Probability ", {Grid}));

    MethodBox = NewChoiceBox("MethodBox", {"Sparse", "Spread", "Regular", "Bunches"}, static_cast<int>(Rule.Method));
    AddGroup(NewGroup(" Selection Method ", {InRows({MethodBox}, 1)}));
}

TFillRule TColorFillerForm::Rule() const
{
    TFillRule Result{.Weights = {}, .Method = static_cast<TFillMethod>(MethodBox->currentIndex())};
    for (TCellColor Color = 0; Color < CellColorCount; ++Color)
        if (ColorButtons[Color]->isChecked())
            Result.Weights.Add(Color, WeightOf(Color));
    // Confirmed as it was shown, a rule stays as it came, in its own order.
    return Result.Method == Given.Method && HoldsTheSame(Result.Weights, Given.Weights) ? Given : Result;
}

float TColorFillerForm::WeightOf(TCellColor Color) const
{
    // The box shows a weight rounded; while its text is untouched, the weight keeps every digit.
    const std::string Text = WeightEdits[Color]->text().toStdString();
    const TWeightedKey* Entry = Given.Weights.Find(Color);
    return Entry && Text == FormatWeight(Entry->Weight) ? Entry->Weight : ParseWeight(Text);
}

} // namespace Fieldwright
