#include "Plotwright/RegionFm.h"

#include "Base/Text.h"
#include "Editing/Icons.h"
#include "Plotwright/ColorFm.h"
#include "Plotwright/SpriteButtons.h"
#include "Shared/Controls/EFColorBox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <fmt/core.h>

namespace Plotwright {

namespace {

constexpr QSize FirstRegionFormSize{620, 420};
constexpr QSize ColorBoxSize{32, 32};
constexpr int LeastHintWidth = 150;
constexpr int LeastListWidth = 220;

/// The colour of the region's land, when it has just one.
TColor NaturalColor(const TRegion& Region)
{
    std::vector<TMagicColor> Lands;
    for (const TMagicColor Land : MagicColors)
        if (Region.HasLandColor(Land))
            Lands.push_back(Land);
    return Lands.size() == 1 ? TerritoryColor(GemCellColor(Lands.front())) : NeutralRegionColor;
}

} // namespace

TRegionForm::TRegionForm(QWidget& Parent, const TMinimapImages& Images, const TMapList& Maps, TRegion Initial)
    : TEditorDialog(Parent, "Region Properties"), Edited(std::move(Initial)), ColorBox(new TEFColorBox),
      MapListBox(new TMapListBox(Maps))
{
    LetResize();
    MapListBox->setSelectionMode(QAbstractItemView::MultiSelection);
    MapListBox->setMinimumWidth(LeastListWidth);
    connect(MapListBox, &QListWidget::itemSelectionChanged, this, &TRegionForm::CollectSelection);

    auto* Settings = new QVBoxLayout;
    auto* Row = new QHBoxLayout;
    AddGroups(Row);
    Row->addLayout(Settings);
    Settings->addWidget(NewAttributeGroup());
    Settings->addWidget(NewLandGroup(Images));
    Settings->addWidget(NewFilterGroup(
        Filter, [this] { ApplyFilter(); }, NewClearButton()));
    Settings->addStretch();
    Row->addWidget(NewGroup(" Selected Maps ", {InRows({MapListBox}, 1)}), 1);
    resize(FirstRegionFormSize);

    SetVisualColor(Edited.Color);
    PurgeMissingMaps(Maps);
    ApplyFilter();
}

QWidget* TRegionForm::NewAttributeGroup()
{
    QLineEdit* HintEdit = NewTextEdit("HintEdit", Edited.Hint, ScenarioTextLength);
    HintEdit->setMinimumWidth(LeastHintWidth);
    connect(HintEdit, &QLineEdit::textChanged, [this](const QString& Text) { Edited.Hint = Text.toStdString(); });

    QComboBox* ParticipateBox =
        NewChoiceBox("ParticipateBox", {"Never", "Minimal", "Always"}, static_cast<int>(Edited.Participation));
    connect(ParticipateBox, &QComboBox::currentIndexChanged,
            [this](int Index) { Edited.Participation = static_cast<TParticipation>(Index); });

    return NewFieldGroup(
        " Region Attributes ",
        {{"Visual Color:", NewColorControls()}, {"Hint:", HintEdit}, {"Golem Participation:", ParticipateBox}});
}

QWidget* TRegionForm::NewColorControls()
{
    ColorBox->setObjectName("ColorBox");
    ColorBox->setFixedSize(ColorBoxSize);
    ColorBox->setCursor(Qt::PointingHandCursor);
    ColorBox->setToolTip("Choose the color of the region's cells.");
    ColorBox->OnClick = [this] { ColorBoxClick(); };

    QToolButton* ResetButton = NewToolButton(
        {"ColorResetButton", EditorIcon("ResetColor"), "Set the visual color to match the corresponding land color."},
        [this] { ColorResetButtonClick(); });
    ResetButton->setFixedSize(ColorBoxSize);
    ResetButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* Controls = new QWidget;
    auto* Row = new QHBoxLayout(Controls);
    Row->setContentsMargins({});
    Row->addWidget(ColorBox);
    Row->addWidget(ResetButton);
    Row->addStretch();
    return Controls;
}

QWidget* TRegionForm::NewLandGroup(const TMinimapImages& Images)
{
    QList<QWidget*> Buttons;
    for (const TButtonLook& Look : LandButtonLooks(Images)) {
        const TMagicColor Land = MagicColors[Buttons.size()];
        QToolButton* Button = NewToggleButton(Look, [this, Land](bool Down) { Edited.SetLandColor(Land, Down); });
        Button->setChecked(Edited.HasLandColor(Land));
        Buttons.append(Button);
    }
    return NewGroup(" Land Color(s) ", {InRows(Buttons, MagicColorCount)});
}

QWidget* TRegionForm::NewClearButton()
{
    auto* Button = new QPushButton("Clear list");
    Button->setObjectName("ClearButton");
    Button->setAutoDefault(false);
    connect(Button, &QPushButton::clicked, [this] {
        Edited.MapNames.clear();
        ApplyFilter();
    });
    return Button;
}

void TRegionForm::SetVisualColor(TColor Color)
{
    Edited.Color = Color;
    ColorBox->SetColor(WithAlpha(Color, 255));
}

void TRegionForm::ColorBoxClick()
{
    TColorForm Picker(*this, ColorBox->GetColor());
    if (Picker.Ask())
        SetVisualColor(Picker.SelectedColor());
}

void TRegionForm::ColorResetButtonClick()
{
    SetVisualColor(NaturalColor(Edited));
}

void TRegionForm::PurgeMissingMaps(const TMapList& Maps)
{
    std::erase_if(Edited.MapNames, [&](const std::string& Key) { return Maps.IndexOfFile(Key) < 0; });
}

void TRegionForm::ApplyFilter()
{
    // Half-way through, the list's selection is not the author's choice.
    const QSignalBlocker Silence(MapListBox);
    MapListBox->FillMapList(Filter);
    MarkSelection();
    CollectSelection();
}

void TRegionForm::MarkSelection()
{
    for (int Row = 0; Row < MapListBox->count(); ++Row)
        MapListBox->item(Row)->setSelected(ContainsText(Edited.MapNames, MapListBox->KeyAt(Row)));
}

/// Maps that the filter hides stay as they were.
void TRegionForm::CollectSelection()
{
    for (int Row = 0; Row < MapListBox->count(); ++Row) {
        const std::string Key = MapListBox->KeyAt(Row);
        if (!MapListBox->item(Row)->isSelected())
            std::erase_if(Edited.MapNames, [&](const std::string& Name) { return SameText(Name, Key); });
        else if (!ContainsText(Edited.MapNames, Key))
            Edited.MapNames.push_back(Key);
    }
    SetStatus(fmt::format("{} map(s) selected.", Edited.MapNames.size()));
}

} // namespace Plotwright
