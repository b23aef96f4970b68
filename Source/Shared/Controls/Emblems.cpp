#include "Shared/Controls/Emblems.h"

#include <QLabel>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr TColor LeadColor = 0xFF150F2B;
constexpr TColor GoldColor = 0xFFE2BD68;
constexpr TColor SymbolColor = 0xFFFFF8E4;

/// Emblems are drawn in a square from -20 to 20.
constexpr double EmblemSpan = 40;

QPolygonF Hexagon(QPointF Center, double Radius)
{
    QPolygonF Corners;
    for (int Corner = 0; Corner < 6; ++Corner) {
        const double Angle = Corner * std::numbers::pi / 3;
        Corners << Center + QPointF(std::sin(Angle), -std::cos(Angle)) * Radius;
    }
    return Corners;
}

QPen RoundPen(const QColor& Color, double Width)
{
    return {Color, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QPixmap DrawEmblem(int Size, const std::function<void(QPainter&)>& Draw)
{
    QPixmap Picture(Size, Size);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.translate(Size / 2.0, Size / 2.0);
    Painter.scale(Size / EmblemSpan, Size / EmblemSpan);
    Draw(Painter);
    return Picture;
}

} // namespace

void DrawGlassCell(QPainter& Painter, QPointF Center, double Radius, const QColor& Glass)
{
    // Per cent of the glass's brightness, clockwise from the top, under a light from the upper left.
    constexpr std::array FacetLight{118, 78, 58, 72, 122, 152};

    const QPolygonF Rim = Hexagon(Center, Radius);
    const QPolygonF Table = Hexagon(Center, Radius * 0.7);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Glass);
    Painter.drawPolygon(Rim);
    for (int Side = 0; Side < 6; ++Side) {
        const int Next = (Side + 1) % 6;
        Painter.setBrush(Glass.lighter(FacetLight[static_cast<std::size_t>(Side)]));
        Painter.drawPolygon(QPolygonF{{Rim[Side], Rim[Next], Table[Next], Table[Side]}});
    }

    QLinearGradient Sheen(Table[5], Table[2]);
    Sheen.setColorAt(0, Glass.lighter(120));
    Sheen.setColorAt(1, Glass.darker(125));
    Painter.setBrush(Sheen);
    Painter.drawPolygon(Table);

    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(RoundPen(QColor(LeadColor), Radius / 9));
    Painter.drawPolygon(Rim);
}

QPixmap DrawGameEmblem(int Size)
{
    return DrawEmblem(Size, [](QPainter& Painter) {
        DrawGlassCell(Painter, {0, -7.9}, 10.6, QColor(0xFFF0A62B));
        DrawGlassCell(Painter, {-9.2, 7.9}, 10.6, QColor(0xFF3F9BE8));
        DrawGlassCell(Painter, {9.2, 7.9}, 10.6, QColor(0xFF9446E0));
    });
}

QLabel* NewEmblem(const QPainterPath& Symbol, TColor Glass, int Size)
{
    auto* Label = new QLabel;
    const double Density = Label->devicePixelRatioF();
    QPixmap Picture = DrawEmblem(qRound(Size * Density), [&](QPainter& Painter) {
        DrawGlassCell(Painter, {}, 18.6, QColor(Glass));
        Painter.setPen(RoundPen(QColor(GoldColor), 1.1));
        Painter.drawPolygon(Hexagon({}, 17.8));
        Painter.strokePath(Symbol, RoundPen(QColor(Glass).darker(260), 3.4));
        Painter.strokePath(Symbol, RoundPen(QColor(SymbolColor), 1.7));
    });
    Picture.setDevicePixelRatio(Density);
    Label->setPixmap(Picture);
    Label->setFixedSize(Size, Size);
    return Label;
}

QPainterPath MonitorSymbol()
{
    QPainterPath Symbol;
    Symbol.addRoundedRect(QRectF(-8.5, -7, 17, 11), 1.5, 1.5);
    Symbol.addPolygon(QPolygonF{QPointF{0, 4}, QPointF{0, 8}});
    Symbol.addPolygon(QPolygonF{QPointF{-4, 8}, QPointF{4, 8}});
    return Symbol;
}
