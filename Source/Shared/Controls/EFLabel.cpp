#include "Shared/Controls/EFLabel.h"

#include "Shared/Controls/EmberfoldUtils.h"
#include "Shared/Controls/Look.h"

#include <QPainter>

TEFLabel::TEFLabel(const QString& InitialCaption, const TLabelStyle& InitialStyle, QWidget* Parent) : QWidget(Parent)
{
    setFont(CaptionFont());
    SetCaption(InitialCaption);
    SetStyle(InitialStyle);
}

void TEFLabel::SetCaption(const QString& NewCaption)
{
    Caption = NewCaption;
    setAccessibleName(Caption);
    updateGeometry();
    update();
}

void TEFLabel::SetStyle(const TLabelStyle& NewStyle)
{
    Style = NewStyle;
    updateGeometry();
    update();
}

QSize TEFLabel::sizeHint() const
{
    return minimumSizeHint().expandedTo({100, 25});
}

QSize TEFLabel::minimumSizeHint() const
{
    const int Overhang = 2 * (std::abs(Style.ShadowDistance) + 1);
    return fontMetrics().size(0, Caption) + QSize(Overhang, Overhang);
}

void TEFLabel::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    if (Style.ShowShadow)
        DrawCenteredText(Painter, rect().translated(Style.ShadowDistance, Style.ShadowDistance), Caption,
                         Style.ShadowColor);
    if (Style.ShowBorder)
        DrawTextOutline(Painter, rect(), Caption, Style.BorderColor);
    DrawCenteredText(Painter, rect(), Caption, Style.FontColor);
}
