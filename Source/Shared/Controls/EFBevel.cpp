#include "Shared/Controls/EFBevel.h"

#include "Shared/Controls/EmberfoldUtils.h"

#include <QPainter>

TEFBevel::TEFBevel(const TBevelStyle& InitialStyle, QWidget* Parent) : QWidget(Parent)
{
    SetStyle(InitialStyle);
}

void TEFBevel::SetStyle(const TBevelStyle& NewStyle)
{
    Style = NewStyle;
    update();
}

QSize TEFBevel::sizeHint() const
{
    return layout() != nullptr ? QWidget::sizeHint() : QSize(100, 100);
}

void TEFBevel::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    GradientFillQuad(Painter, rect(),
                     {Style.TopLeftColor, Style.TopRightColor, Style.BottomRightColor, Style.BottomLeftColor});
    if (Style.ShowInnerBorder) {
        const TColor Shade = Style.BottomRightColor;
        const TColor Light = Style.TopLeftColor;
        DrawEdges(Painter, rect().adjusted(1, 1, -1, -1), Shade, Shade, Light, Light);
    }
    if (Style.ShowBorder)
        DrawFrame(Painter, rect(), Style.BorderColor);
}
