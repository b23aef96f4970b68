#include "Plotwright/Model/ColorFields.h"

#include "Base/GameMath.h"
#include "Plotwright/Model/ColorSelUtils.h"
#include "Shared/Hex/CellRange.h"

namespace Plotwright {

namespace {

constexpr TColor FrameColor = 0xFFE4EBFB;
constexpr int MarkerRadius = 7;

constexpr TVec2 RingCentre{100, 100};
constexpr float InnerRadius = 76;
constexpr float OuterRadius = 99;
constexpr float MarkerOrbit = 88;
constexpr double RingLightness = 0.475;
constexpr TRect Square{48, 48, 104, 104};
constexpr TVec2 HalfPixel{0.5f, 0.5f};

/// The night behind the ring, at its left and at its right edge.
constexpr TGradient GroundLeft{0xFF3B2D73, 0xFF261C52};
constexpr TGradient GroundRight{0xFF1D1740, 0xFF120E28};

struct TShade {
    double Saturation;
    double Lightness;
};

constexpr int SwatchDegrees[] = {0, 30, 60, 90, 120, 180, 210, 240, 270, 300, 330};
constexpr TShade SwatchShades[] = {{1, 0.87}, {1, 0.72}, {1, 0.5}, {0.45, 0.55}, {1, 0.37}, {1, 0.25}};
constexpr TPoint SwatchCounts{CountOf(SwatchDegrees), CountOf(SwatchShades) + 1};
constexpr TPoint SwatchSize{15, 15};
constexpr int SwatchPitch = 16;
constexpr TColor SwatchFrameColor = 0xFF3A3354;

/// How far inside the ring's nearer edge the pixel's centre lies; not above 0 for a pixel off the ring.
float DepthInRing(TPoint Pixel)
{
    const float Radius = Distance(Pixel + HalfPixel, RingCentre);
    return std::min(Radius - InnerRadius, OuterRadius - Radius);
}

double HueAt(TPoint Pixel)
{
    return PointAngle(RingCentre, Pixel + HalfPixel) / (2 * Pi);
}

/// How far along a side the mouse is, in 0..1.
double ShareOf(int Mouse, int Side)
{
    return Clamp01(Ratio(Mouse, Side - 1));
}

int MarkerAt(double Share, int Side)
{
    return std::clamp(Round((Side - 1) * Share), MarkerRadius, Side - 1 - MarkerRadius);
}

TPixmap PaintMarkedField(TPoint Size, TPoint Marker, const std::function<THSLColor(double, double)>& ColorAt)
{
    TPixmap Picture(Size);
    DrawField(Picture, Picture.Bounds(), FrameColor, ColorAt);
    DrawSmoothCircle(Picture, Black, 6, Marker);
    DrawSmoothCircle(Picture, Black, 4, Marker);
    DrawSmoothCircle(Picture, White, 5, Marker);
    return Picture;
}

TColor SwatchColor(TPoint Swatch)
{
    if (!IsIndexOf(Swatch.Y, SwatchShades))
        return HSLToARGB({.Lightness = Ratio(Swatch.X, SwatchCounts.X - 1)});
    const auto [Saturation, Lightness] = SwatchShades[Swatch.Y];
    return HSLToARGB({SwatchDegrees[Swatch.X] / 360.0, Saturation, Lightness});
}

} // namespace

THueField::THueField() : Ring(Size())
{
    for (const TPoint Pixel : TCellRange::OfSize(Size())) {
        const TGradient Column = LerpColors(GroundLeft, GroundRight, Ratio(Pixel.X, Size().X));
        const TColor Ground = LerpColors(Column.Top, Column.Bottom, Ratio(Pixel.Y, Size().Y));
        Ring[Pixel] = LerpColors(Ground, HSLToARGB({HueAt(Pixel), 1, RingLightness}), Clamp01(DepthInRing(Pixel)));
    }
    DrawPixelFrame(Ring, Ring.Bounds(), FrameColor);
}

TPixmap THueField::Paint(THSLColor Color) const
{
    TPixmap Picture = Ring;
    DrawSatLightField(Picture, Square, Color);
    const TVec2 Marker = RingCentre - HalfPixel + Polar(2 * Pi * static_cast<float>(Color.Hue), MarkerOrbit);
    DrawSmoothCircle(Picture, White, MarkerRadius, Round(Marker));
    return Picture;
}

THSLColor THueField::Press(THSLColor Color, TPoint Mouse)
{
    if (DepthInRing(Mouse) > 0)
        Grip = TGrip::Ring;
    else
        Grip = Square.Contains(Mouse) ? TGrip::Square : TGrip::None;
    return Drag(Color, Mouse);
}

THSLColor THueField::Drag(THSLColor Color, TPoint Mouse) const
{
    if (Grip == TGrip::Ring) {
        Color.Hue = HueAt(Mouse);
    } else if (Grip == TGrip::Square) {
        Color.Saturation = Clamp01(Ratio(Mouse.X - Square.Left, Square.Width));
        Color.Lightness = Clamp01(Ratio(Mouse.Y - Square.Top, Square.Height));
    }
    return Color;
}

TPixmap TLightnessStrip::Paint(THSLColor Color) const
{
    const TPoint Marker{Size().X / 2, MarkerAt(Color.Lightness, Size().Y)};
    return PaintMarkedField(Size(), Marker, [&](double, double Down) {
        return THSLColor{Color.Hue, Color.Saturation, Down};
    });
}

THSLColor TLightnessStrip::Drag(THSLColor Color, TPoint Mouse) const
{
    Color.Lightness = ShareOf(Mouse.Y, Size().Y);
    return Color;
}

TPixmap TSaturationStrip::Paint(THSLColor Color) const
{
    const TPoint Marker{MarkerAt(1 - Color.Saturation, Size().X), Size().Y / 2};
    return PaintMarkedField(Size(), Marker, [&](double Across, double) {
        return THSLColor{Color.Hue, 1 - Across, 0.5};
    });
}

THSLColor TSaturationStrip::Drag(THSLColor Color, TPoint Mouse) const
{
    Color.Saturation = 1 - ShareOf(Mouse.X, Size().X);
    return Color;
}

TPixmap THueLightnessField::Paint(THSLColor Color) const
{
    const TPoint Marker{MarkerAt(Color.Hue, Size().X), MarkerAt(Color.Lightness, Size().Y)};
    return PaintMarkedField(Size(), Marker, [](double Across, double Down) { return THSLColor{Across, 1, Down}; });
}

THSLColor THueLightnessField::Drag(THSLColor Color, TPoint Mouse) const
{
    Color.Hue = ShareOf(Mouse.X, Size().X);
    Color.Lightness = ShareOf(Mouse.Y, Size().Y);
    return Color;
}

TPoint TSwatchPalette::Size() const
{
    return (SwatchCounts - TPoint{1, 1}) * SwatchPitch + SwatchSize;
}

TPixmap TSwatchPalette::Paint(THSLColor) const
{
    TPixmap Picture(Size());
    for (const TPoint Swatch : TCellRange::OfSize(SwatchCounts)) {
        Picture.Paste(TPixmap(SwatchSize, SwatchColor(Swatch)), Swatch * SwatchPitch);
        DrawPixelFrame(Picture, TRect::At(Swatch * SwatchPitch, SwatchSize), SwatchFrameColor);
    }
    return Picture;
}

THSLColor TSwatchPalette::Press(THSLColor Color, TPoint Mouse)
{
    return TRect::At({}, Size()).Contains(Mouse) ? RGBToHSL(ARGBToFloatColor(SwatchColor(Mouse / SwatchPitch))) : Color;
}

} // namespace Plotwright
