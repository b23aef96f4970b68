#include "Shared/Controls/EFColorBox.h"

#include "Shared/Controls/EmberfoldUtils.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr TColor HatchColor = 0xFFA0A0A0;

} // namespace

TEFColorBox::TEFColorBox(QWidget* Parent) : QWidget(Parent) {}

void TEFColorBox::SetColor(TColor NewColor)
{
    Color = NewColor;
    update();
}

void TEFColorBox::SetStyle(const TColorBoxStyle& NewStyle)
{
    Style = NewStyle;
    Style.GridSize = std::max(Style.GridSize, 1);
    update();
}

QSize TEFColorBox::sizeHint() const
{
    return {32, 32};
}

void TEFColorBox::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    DrawCheckerboard(Painter);
    if (isEnabled())
        Painter.fillRect(rect(), QColor::fromRgba(Color));
    else
        Painter.fillRect(rect(), QBrush(QColor(HatchColor), Qt::DiagCrossPattern));
    DrawFrame(Painter, rect(), Style.OuterColor);
    DrawFrame(Painter, rect().adjusted(1, 1, -1, -1), Style.InnerColor);
}

void TEFColorBox::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton && rect().contains(Event->pos()) && OnClick)
        OnClick();
}

void TEFColorBox::DrawCheckerboard(QPainter& Painter) const
{
    const int Size = Style.GridSize;
    for (int Row = 0; Row * Size < height(); ++Row) {
        for (int Column = 0; Column * Size < width(); ++Column) {
            const TColor Square = (Row + Column) % 2 == 0 ? Style.GridColor2 : Style.GridColor1;
            Painter.fillRect(Column * Size, Row * Size, Size, Size, QColor(Square));
        }
    }
}
