#include "ConfigUtility/MainControls.h"

#include "ConfigUtility/Banner.h"
#include "Shared/Controls/EFLabel.h"
#include "Shared/Controls/Emblems.h"
#include "Shared/Controls/Look.h"

#include <QFormLayout>
#include <QLabel>

namespace ConfigUtility {

namespace {

constexpr int DesignWidth = 548;
constexpr int Gap = 10;
constexpr int RowGap = 6;
constexpr int EmblemSize = 42;
constexpr int AdapterNameLength = 13;
constexpr QSize FooterButtonSize(100, 32);

constexpr TColor DisplayGlass = 0xFF3572D6;
constexpr TColor ResolutionGlass = 0xFF1E9C78;
constexpr TColor MusicGlass = 0xFF8B45D8;
constexpr TColor MulticoreGlass = 0xFFD9731F;

constexpr TColor RunButtonColor = 0xFF5237B0;
constexpr TLabelStyle VersionStyle{
    .FontColor = 0xFF4B3A8C, .BorderColor = 0xFFF6F4FC, .ShadowColor = 0xFFC3BDDA, .ShadowDistance = 2};

QPainterPath StretchSymbol()
{
    QPainterPath Symbol;
    Symbol.addPolygon(QPolygonF{QPointF{-6.5, 6.5}, QPointF{6.5, -6.5}});
    Symbol.addPolygon(QPolygonF{{{0.5, -6.5}, {6.5, -6.5}, {6.5, -0.5}}});
    Symbol.addPolygon(QPolygonF{{{-0.5, 6.5}, {-6.5, 6.5}, {-6.5, 0.5}}});
    return Symbol;
}

QPainterPath NotesSymbol()
{
    QPainterPath Symbol;
    Symbol.addPolygon(QPolygonF{{{-3, 5.5}, {-3, -6}, {6.5, -8}, {6.5, 3.5}}});
    Symbol.addPolygon(QPolygonF{QPointF{-3, -2.5}, QPointF{6.5, -4.5}});
    Symbol.addEllipse(QPointF(-5.3, 5.5), 2.3, 1.9);
    Symbol.addEllipse(QPointF(4.2, 3.5), 2.3, 1.9);
    return Symbol;
}

QPainterPath ChipSymbol()
{
    QPainterPath Symbol;
    Symbol.addRoundedRect(QRectF(-5.5, -5.5, 11, 11), 1, 1);
    Symbol.addRect(QRectF(-1, -1, 2, 2));
    for (const int Turn : {0, 90, 180, 270}) {
        for (const double Pin : {-2.5, 2.5})
            Symbol.addPolygon(QTransform().rotate(Turn).map(QPolygonF{QPointF{Pin, 5.5}, QPointF{Pin, 8.5}}));
    }
    return Symbol;
}

QWidget* NewBlock(const QPainterPath& Symbol, TColor Glass, QLayout* Content)
{
    auto* Block = new TEFBevel(PanelStyle);
    auto* Row = new QHBoxLayout(Block);
    Row->setContentsMargins(Gap, Gap, Gap, Gap);
    Row->setSpacing(Gap);
    Row->addWidget(NewEmblem(Symbol, Glass, EmblemSize), 0, Qt::AlignTop);
    Row->addLayout(Content, 1);
    Content->setSpacing(RowGap);
    return Block;
}

} // namespace

TMainControls::TMainControls(QWidget& Window)
{
    auto* Blocks = new QGridLayout;
    Blocks->setContentsMargins(Gap, Gap, Gap, Gap);
    Blocks->setSpacing(Gap);
    Blocks->addWidget(NewDisplayBlock(), 0, 0);
    Blocks->addWidget(NewResolutionBlock(), 0, 1);
    Blocks->addWidget(NewMusicBlock(), 1, 0, 1, 2);
    Blocks->addWidget(NewMulticoreBlock(), 2, 0, 1, 2);
    Blocks->addLayout(NewFooter(), 3, 0, 1, 2);

    auto* Column = new QVBoxLayout;
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    Column->setSizeConstraint(QLayout::SetFixedSize);
    Column->addStrut(DesignWidth);
    Column->addWidget(new TBanner);
    Column->addWidget(NewGoldStrip());
    Column->addLayout(Blocks);
    Window.setLayout(Column);
}

QWidget* TMainControls::NewDisplayBlock() const
{
    // A long monitor name must not widen the window.
    AdapterBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    AdapterBox->setMinimumContentsLength(AdapterNameLength);

    auto* Form = new QFormLayout;
    Form->addRow("Provider:", ProviderBox);
    Form->addRow("Monitor:", AdapterBox);
    Form->addRow(VSyncCheckBox);
    Form->addRow(LowQualityBox);
    return NewBlock(MonitorSymbol(), DisplayGlass, Form);
}

QWidget* TMainControls::NewResolutionBlock() const
{
    ResolutionBox->setFont(QFont(QStringList{"Lucida Console", "DejaVu Sans Mono"}, 9));
    ResolutionBox->setMinimumHeight(BitDepthBox->sizeHint().height());
    BitDepthBox->addItems({"16 bits", "32 bits"});

    auto* Form = new QFormLayout;
    Form->addRow("Resolution:", ResolutionBox);
    Form->addRow("Bit Depth:", BitDepthBox);
    Form->addRow(WindowedBox);
    return NewBlock(StretchSymbol(), ResolutionGlass, Form);
}

QWidget* TMainControls::NewMusicBlock() const
{
    auto* Row = new QHBoxLayout;
    Row->addWidget(new QLabel("MP3 Folder:"));
    Row->addWidget(FolderEdit, 1);
    Row->addWidget(BrowseButton);
    Row->addWidget(ResetButton);

    auto* Column = new QVBoxLayout;
    Column->addWidget(new QLabel("Please select folder with your favorite MP3 music (it may contain subfolders):"));
    Column->addLayout(Row);
    return NewBlock(NotesSymbol(), MusicGlass, Column);
}

QWidget* TMainControls::NewMulticoreBlock() const
{
    auto* Column = new QVBoxLayout;
    Column->addWidget(new QLabel("Select the option below if you have a fast CPU with multiple cores."));
    Column->addWidget(MulticoreBox);
    return NewBlock(ChipSymbol(), MulticoreGlass, Column);
}

QLayout* TMainControls::NewFooter() const
{
    QPalette Accent = RunButton->palette();
    Accent.setColor(QPalette::Button, QColor(RunButtonColor));
    Accent.setColor(QPalette::ButtonText, Qt::white);
    RunButton->setPalette(Accent);
    QFont Bold = RunButton->font();
    Bold.setBold(true);
    RunButton->setFont(Bold);

    auto* Row = new QHBoxLayout;
    Row->addWidget(new TEFLabel("Version 1.0.1", VersionStyle));
    Row->addStretch(1);
    for (QPushButton* Button : {RunButton, ExitButton}) {
        Button->setMinimumSize(FooterButtonSize);
        Row->addWidget(Button);
    }
    return Row;
}

} // namespace ConfigUtility
