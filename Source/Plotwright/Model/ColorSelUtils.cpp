#include "Plotwright/Model/ColorSelUtils.h"

#include "Shared/Hex/CellRange.h"

namespace Plotwright {

namespace {

constexpr TColor SquareFrameColor = 0xFF828489;

void BlendPixel(TPixmap& Picture, TPoint Pixel, TColor Color)
{
    if (Picture.Bounds().Contains(Pixel))
        Picture[Pixel] = LerpColors(Picture[Pixel], WithAlpha(Color, 255), Ratio(AlphaOf(Color), 255));
}

} // namespace

void DrawSmoothCircle(TPixmap& Picture, TColor Color, float Radius, TPoint Centre)
{
    constexpr TPoint Cross[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int Arc = 0; Arc < Ceil(2 * Pi * Radius); ++Arc) {
        const TVec2 Exact = TVec2(Centre) + Polar(Ratio(Arc, Radius), Radius);
        for (const TPoint Offset : Cross) {
            const TPoint Pixel = Round(Exact) + Offset;
            const int Nearness = 255 - Round(255 * Distance(Exact, Pixel));
            if (Nearness > 0)
                BlendPixel(Picture, Pixel, WithAlpha(Color, AlphaOf(Color) * Nearness / 256));
        }
    }
}

void DrawField(TPixmap& Picture, const TRect& Bounds, TColor FrameColor,
               const std::function<THSLColor(double Across, double Down)>& ColorAt)
{
    const TCellRange Inside = TCellRange::OfSize(Bounds.Size() - TPoint{2, 2});
    for (const TPoint Pixel : Inside)
        Picture[Bounds.TopLeft() + TPoint{1, 1} + Pixel] =
            HSLToARGB(ColorAt(Ratio(Pixel.X, Inside.Last.X), Ratio(Pixel.Y, Inside.Last.Y)));
    DrawPixelFrame(Picture, Bounds, FrameColor);
}

void DrawSatLightField(TPixmap& Picture, const TRect& Bounds, THSLColor Color)
{
    constexpr int MarkerReach = 4;
    const TPoint Travel = Bounds.Size() - TPoint{2 * MarkerReach + 1, 2 * MarkerReach + 1};
    const TPoint Marker{Round(Travel.X * Color.Saturation + Bounds.Left + MarkerReach),
                        Round(Travel.Y * Color.Lightness + Bounds.Top + MarkerReach)};

    DrawField(Picture, Bounds, SquareFrameColor, [&](double Across, double Down) {
        return THSLColor{Color.Hue, Across, Down};
    });
    DrawSmoothCircle(Picture, Black, 3, Marker);
    DrawSmoothCircle(Picture, White, 2, Marker);
}

void DrawPixelFrame(TPixmap& Picture, const TRect& Bounds, TColor Color)
{
    for (int X = Bounds.Left; X < Bounds.Right(); ++X)
        Picture[{X, Bounds.Top}] = Picture[{X, Bounds.Bottom() - 1}] = Color;
    for (int Y = Bounds.Top; Y < Bounds.Bottom(); ++Y)
        Picture[{Bounds.Left, Y}] = Picture[{Bounds.Right() - 1, Y}] = Color;
}

} // namespace Plotwright
