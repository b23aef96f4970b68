#include "ConfigUtility/Banner.h"

#include "Shared/Controls/Emblems.h"
#include "Shared/Controls/Look.h"

#include <QPainter>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

namespace ConfigUtility {

namespace {

constexpr int BannerHeight = 92;

/// The picture looks scattered, but is the same every time.
constexpr quint32 PictureSeed = 11;

constexpr int StarCount = 70;
constexpr TColor StarColor = 0xFFE4DCFF;

constexpr double CellRadius = 13;
constexpr double ColumnPitch = CellRadius * std::numbers::sqrt3;
constexpr double RowPitch = CellRadius * 1.5;

/// From the thin edge of the tide to its heart.
constexpr TColor TideGlass[] = {0xFF4A35A8, 0xFF6A3FD0, 0xFF3560D8, 0xFF2F97E0, 0xFF25B8A8,
                                0xFF55C050, 0xFFE8C838, 0xFFF09428, 0xFFD8403C};
constexpr double TideLength = 250;
constexpr double TideSlant = 0.75;

constexpr QPointF TitleOrigin(20, 53);
constexpr QPointF SubtitleOrigin(22, 75);
constexpr TColor TitleTop = 0xFFFFF6CF;
constexpr TColor TitleBottom = 0xFFDFA23A;
constexpr TColor TitleRim = 0xFF120C26;
constexpr TColor SubtitleColor = 0xFFC4B8F0;

} // namespace

TBanner::TBanner() : TEFBevel(NightStyle)
{
    setFixedHeight(BannerHeight);
}

void TBanner::paintEvent(QPaintEvent* Event)
{
    TEFBevel::paintEvent(Event);

    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    DrawStars(Painter);
    DrawTide(Painter);
    DrawTitle(Painter);
}

void TBanner::DrawStars(QPainter& Painter) const
{
    QRandomGenerator Scatter(PictureSeed);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(StarColor));
    for (int Star = 0; Star < StarCount; ++Star) {
        const QPointF Place{Scatter.generateDouble() * width(), Scatter.generateDouble() * height()};
        const double Radius = 0.4 + Scatter.bounded(0.7);
        Painter.setOpacity(0.15 + Scatter.bounded(0.5));
        Painter.drawEllipse(Place, Radius, Radius);
    }
}

void TBanner::DrawTide(QPainter& Painter) const
{
    QRandomGenerator Scatter(PictureSeed);
    for (int Row = 0; (Row - 1) * RowPitch < height(); ++Row) {
        for (int Column = 0; Column * ColumnPitch < TideLength + ColumnPitch; ++Column) {
            const double FromRight = (Column - Row % 2 / 2.0) * ColumnPitch;
            const double FromBottom = Row * RowPitch;
            const double Depth = 1 - (FromRight + FromBottom * TideSlant - Scatter.bounded(ColumnPitch)) / TideLength;
            if (Depth <= 0)
                continue;

            const auto Band = static_cast<std::size_t>(Depth * std::size(TideGlass));
            Painter.setOpacity(std::min(0.15 + Depth * 3, 1.0));
            DrawGlassCell(Painter, {width() - FromRight, height() - FromBottom}, CellRadius,
                          QColor(TideGlass[std::min(Band, std::size(TideGlass) - 1)]));
        }
    }
    Painter.setOpacity(1);
}

void TBanner::DrawTitle(QPainter& Painter) const
{
    QFont Face = font();
    Face.setPixelSize(14);
    Face.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    Painter.setFont(Face);
    Painter.setPen(QColor(SubtitleColor));
    Painter.drawText(SubtitleOrigin, "Configuration Utility");

    Face.setPixelSize(40);
    Face.setBold(true);
    QPainterPath Title;
    Title.setFillRule(Qt::WindingFill);
    Title.addText(TitleOrigin, Face, "Miravel Tides");

    QLinearGradient Gold(Title.boundingRect().topLeft(), Title.boundingRect().bottomLeft());
    Gold.setColorAt(0, QColor(TitleTop));
    Gold.setColorAt(1, QColor(TitleBottom));
    Painter.strokePath(Title.translated(0, 1), QPen(QColor(TitleRim), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.fillPath(Title, Gold);
}

} // namespace ConfigUtility
