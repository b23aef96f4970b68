#include "Plotwright/ColorFm.h"

#include "Framework/Widgets/Pictures.h"
#include "Shared/Controls/EFColorBox.h"
#include "Shared/Controls/EFGauge.h"
#include "Shared/Controls/EFLabel.h"
#include "Shared/Controls/Look.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <fmt/core.h>

namespace Plotwright {

namespace {

constexpr QSize SwatchSize{48, 78};
constexpr int HTMLEditWidth = 84;
constexpr int FieldGap = 2;
constexpr int PanelMargin = 9;

struct TChannel {
    const char* Name;
    float TFloatColor::*Level;
    TColor Tint;
};

constexpr TChannel Channels[] = {
    {"Red", &TFloatColor::Red, 0xFFB01830},
    {"Green", &TFloatColor::Green, 0xFF147A38},
    {"Blue", &TFloatColor::Blue, 0xFF2050C8},
};

/// Shows a colour field and hands it the mouse.
class TFieldBox final : public QWidget {
public:
    TFieldBox(std::unique_ptr<TColorField> Shown, const THSLColor& Current, std::function<void(THSLColor)> Change)
        : Field(std::move(Shown)), Color(Current), OnChange(std::move(Change))
    {
        setFixedSize(Field->Size().X, Field->Size().Y);
    }

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, ToQImage(Field->Paint(Color))); }
    void mousePressEvent(QMouseEvent* Event) override { OnChange(Field->Press(Color, PointOf(*Event))); }

    /// Called only while a button is held.
    void mouseMoveEvent(QMouseEvent* Event) override { OnChange(Field->Drag(Color, PointOf(*Event))); }

    static TPoint PointOf(const QMouseEvent& Event) { return {Event.pos().x(), Event.pos().y()}; }

    const std::unique_ptr<TColorField> Field;
    const THSLColor& Color;
    const std::function<void(THSLColor)> OnChange;
};

TGaugeColors WithBarOf(TColor Tint, TGaugeColors Colors)
{
    Colors.FrontColorTop = LerpColors(Tint, White, 0.5f);
    Colors.FrontColorMid = LerpColors(Tint, White, 0.15f);
    Colors.FrontColorBtm = Tint;
    Colors.CaptFrameColor = LerpColors(Tint, Black, 0.6f);
    return Colors;
}

QWidget* NewPanel(QLayout* Content)
{
    auto* Panel = new TEFBevel(PanelStyle);
    Content->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    Panel->setLayout(Content);
    return Panel;
}

} // namespace

TColorForm::TColorForm(QWidget& Parent, TColor Initial)
    : TEditorDialog(Parent, "Color Selection"), ColorBox(new TEFColorBox), HTMLEdit(new QLineEdit)
{
    auto* Numbers = new QHBoxLayout;
    Numbers->addLayout(NewGauges(), 1);
    Numbers->addWidget(NewFieldBox("Palette", std::make_unique<TSwatchPalette>()));

    AddGroup(NewPanel(NewFieldBoxes()));
    AddGroup(NewPanel(Numbers));
    SetColor(RGBToHSL(ARGBToFloatColor(Initial)));
}

QLayout* TColorForm::NewFieldBoxes()
{
    auto* Right = new QVBoxLayout;
    Right->addWidget(NewFieldBox("HLBox", std::make_unique<THueLightnessField>()));
    Right->addStretch();
    Right->addLayout(NewSwatchAndEdit());

    auto* Grid = new QGridLayout;
    Grid->setSpacing(FieldGap);
    Grid->addWidget(NewFieldBox("HueBox", std::make_unique<THueField>()), 0, 0);
    Grid->addWidget(NewFieldBox("SatBox", std::make_unique<TSaturationStrip>()), 1, 0);
    Grid->addWidget(NewFieldBox("LightBox", std::make_unique<TLightnessStrip>()), 0, 1, 2, 1);
    Grid->addLayout(Right, 0, 2, 2, 1);
    return Grid;
}

QWidget* TColorForm::NewFieldBox(const QString& Name, std::unique_ptr<TColorField> Field)
{
    auto* Box = new TFieldBox(std::move(Field), Color, [this](THSLColor Picked) { SetColor(Picked); });
    Box->setObjectName(Name);
    FieldBoxes.append(Box);
    return Box;
}

QLayout* TColorForm::NewSwatchAndEdit()
{
    ColorBox->setFixedSize(SwatchSize);
    HTMLEdit->setObjectName("HTMLEdit");
    HTMLEdit->setFixedWidth(HTMLEditWidth);
    connect(HTMLEdit, &QLineEdit::textEdited, this, &TColorForm::HTMLEditChange);

    auto* Grid = new QGridLayout;
    Grid->setContentsMargins(PanelMargin, 0, 0, 0);
    Grid->addWidget(ColorBox, 0, 0, 2, 1);
    Grid->addWidget(new QLabel("HTML Color:"), 0, 1, Qt::AlignBottom);
    Grid->addWidget(HTMLEdit, 1, 1, Qt::AlignTop);
    return Grid;
}

QLayout* TColorForm::NewGauges()
{
    auto* Grid = new QGridLayout;
    Grid->setColumnStretch(1, 1);
    for (int Index = 0; Index < CountOf(Channels); ++Index) {
        const TChannel& Channel = Channels[Index];
        auto* Gauge = new TEFGauge;
        Gauge->setObjectName(QString(Channel.Name) + "Gauge");
        Gauge->SetLookNFeel(TLookNFeel::lfSilver);
        Gauge->SetColors(WithBarOf(Channel.Tint, Gauge->GetColors()));
        Gauge->SetMaxValue(255);
        Gauge->SetInfoFormat("%1.0f");
        Gauge->SetChangeable(true);
        Gauge->Editable = true;
        Gauge->IntegerValues = true;
        Gauge->OnChange = [this, Index] { GaugeChange(Index); };
        Gauge->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        Gauges.append(Gauge);

        const TLabelStyle Style{.FontColor = Channel.Tint, .BorderColor = White, .ShowShadow = false};
        auto* Caption = new TEFLabel(QString(Channel.Name) + ":", Style);
        Caption->setFixedWidth(Caption->minimumSizeHint().width());
        Grid->addWidget(Caption, Index, 0, Qt::AlignRight);
        Grid->addWidget(Gauge, Index, 1);
    }
    return Grid;
}

void TColorForm::SetColor(THSLColor NewColor)
{
    Color = NewColor;
    UpdateAllButHTML();
    HTMLEdit->setText(QString::fromStdString(fmt::format("#{:06X}", WithAlpha(SelectedColor(), 0))));
}

void TColorForm::GaugeChange(int Channel)
{
    TFloatColor Levels = HSLToRGB(Color);
    Levels.*Channels[Channel].Level = Ratio(Gauges[Channel]->GetPosition(), 255);
    SetColor(RGBToHSL(Levels));
}

void TColorForm::HTMLEditChange(const QString& Text)
{
    bool IsNumber = false;
    const TColor Typed = Text.mid(1).toUInt(&IsNumber, 16);
    if (!IsNumber)
        return;
    Color = RGBToHSL(ARGBToFloatColor(WithAlpha(Typed, 255)));
    UpdateAllButHTML();
}

void TColorForm::UpdateAllButHTML()
{
    const TColor Shown = SelectedColor();
    for (QWidget* Box : FieldBoxes)
        Box->update();
    ColorBox->SetColor(Shown);
    for (int Index = 0; Index < CountOf(Channels); ++Index)
        Gauges[Index]->SetPosition(Round(HSLToRGB(Color).*Channels[Index].Level * 255));
    SetStatus(fmt::format("Perceived brightness: {:.3f} / {} px.", PerceivedBrightness(Shown), GreyLevel(Shown)));
}

} // namespace Plotwright
