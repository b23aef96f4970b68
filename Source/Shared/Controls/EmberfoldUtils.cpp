#include "Shared/Controls/EmberfoldUtils.h"

#include <QImage>
#include <QPainter>
#include <QVector3D>

namespace {

using TCornerChannels = std::array<QVector3D, 4>;

QVector3D ColorToChannels(TColor Color)
{
    return QVector3D(static_cast<float>(qRed(Color)), static_cast<float>(qGreen(Color)),
                     static_cast<float>(qBlue(Color)));
}

/// The shade at a place given as fractions of the width and the height.
QVector3D ShadeAt(const TCornerChannels& Corners, float Across, float Down)
{
    auto [Near, Beside, Opposite, Below] = Corners;
    if (Across > 0.5f) {
        Across = 1 - Across;
        std::swap(Near, Beside);
        std::swap(Below, Opposite);
    }
    if (Down > 0.5f) {
        Down = 1 - Down;
        std::swap(Near, Below);
        std::swap(Beside, Opposite);
    }

    const QVector3D InCorner = Near + (Beside - Near) * Across + (Below - Near) * Down;
    const float IntoDiamond = std::max(Across + Down - 0.5f, 0.0f);
    return InCorner + (Near + Opposite - Beside - Below) * (IntoDiamond / 2);
}

} // namespace

void GradientFillQuad(QPainter& Painter, const QRect& Bounds, const TQuadColors& Corners)
{
    TCornerChannels Channels;
    std::ranges::transform(Corners, Channels.begin(), ColorToChannels);

    QImage Shades(Bounds.size(), QImage::Format_RGB32);
    const auto Width = static_cast<float>(Shades.width());
    const auto Height = static_cast<float>(Shades.height());
    for (int Y = 0; Y < Shades.height(); ++Y) {
        auto* Row = reinterpret_cast<QRgb*>(Shades.scanLine(Y));
        for (int X = 0; X < Shades.width(); ++X) {
            const QVector3D Shade = ShadeAt(Channels, static_cast<float>(X) / Width, static_cast<float>(Y) / Height);
            Row[X] = qRgb(qRound(Shade.x()), qRound(Shade.y()), qRound(Shade.z()));
        }
    }
    Painter.drawImage(Bounds, Shades);
}

void GradientFillRectV(QPainter& Painter, const QRect& Bounds, TColor Top, TColor Bottom)
{
    QLinearGradient Gradient(0, Bounds.top(), 0, Bounds.top() + Bounds.height());
    Gradient.setColorAt(0, QColor(Top));
    Gradient.setColorAt(1, QColor(Bottom));
    Painter.fillRect(Bounds, Gradient);
}

void GradientFillVertical3(QPainter& Painter, const QRect& Bounds, TColor Top, TColor Middle, TColor Bottom)
{
    const int UpperHeight = Bounds.height() / 2;
    GradientFillRectV(Painter, QRect(Bounds.topLeft(), QSize(Bounds.width(), UpperHeight)), Top, Middle);
    GradientFillRectV(Painter, Bounds.adjusted(0, UpperHeight, 0, 0), Middle, Bottom);
}

void DrawFrame(QPainter& Painter, const QRect& Bounds, TColor Color)
{
    DrawEdges(Painter, Bounds, Color, Color, Color, Color);
}

void DrawEdges(QPainter& Painter, const QRect& Bounds, TColor Left, TColor Top, TColor Right, TColor Bottom)
{
    Painter.fillRect(Bounds.left(), Bounds.top(), 1, Bounds.height(), QColor(Left));
    Painter.fillRect(Bounds.left(), Bounds.bottom(), Bounds.width(), 1, QColor(Bottom));
    Painter.fillRect(Bounds.left(), Bounds.top(), Bounds.width(), 1, QColor(Top));
    Painter.fillRect(Bounds.right(), Bounds.top(), 1, Bounds.height(), QColor(Right));
}

void DrawCenteredText(QPainter& Painter, const QRect& Bounds, const QString& Text, TColor Color)
{
    Painter.setPen(QColor(Color));
    Painter.drawText(Bounds, Qt::AlignCenter | Qt::TextDontClip, Text);
}

void DrawTextOutline(QPainter& Painter, const QRect& Bounds, const QString& Text, TColor Color)
{
    for (const QPoint Offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        DrawCenteredText(Painter, Bounds.translated(Offset), Text, Color);
}
