#include "Framework/Canvas.h"

namespace {

constexpr int RingSegments = 32;
constexpr int SheetPart = -1;

/// From so many texels to a pixel on, the next mip-map looks better than filtering this one.
constexpr float MaxTexelsPerPixel = 4.5f;

/// Corners beyond this are the work of a division by nearly nothing, and would overflow the devices.
constexpr float MaxCoordinate = 1e7f;

TColor TintFor(TColor Color, Blend Mode)
{
    switch (Mode) {
    case Blend::Shadow: return Color & Black;
    case Blend::Additive: return Premultiplied(Color) & ~Black;
    default: return Premultiplied(Color);
    }
}

TCornerColors TintsFor(const TCornerColors& Colors, Blend Mode)
{
    const auto& Given = Colors.Corners;
    TCornerColors Tints = TintFor(Given[0], Mode);
    for (int Corner = 1; Corner < CountOf(Given); ++Corner) {
        if (Given[Corner] != Given[0])
            Tints.Corners[Corner] = TintFor(Given[Corner], Mode);
    }
    return Tints;
}

bool IsVisible(const TPrimitive& Primitive)
{
    const auto IsSane = [](TVec2 Corner) { return std::abs(Corner.X) + std::abs(Corner.Y) < MaxCoordinate; };
    const auto& Tints = Primitive.Tints.Corners;
    return (Tints[0] | Tints[1] | Tints[2] | Tints[3]) != 0 && std::ranges::all_of(Primitive.Quad.Corners, IsSane);
}

/// The texels of the next mip-map that are made of the rectangle alone, and of no neighbouring pattern.
TRect HalvedInwards(const TRect& Rect)
{
    const TPoint TopLeft = (Rect.TopLeft() + TPoint{1, 1}) / 2;
    return TRect::At(TopLeft, TPoint{Rect.Right(), Rect.Bottom()} / 2 - TopLeft);
}

void ChooseMipMap(TPrimitive& Primitive)
{
    const float MaxTexels = Primitive.Quad.Area() * MaxTexelsPerPixel;
    while (Primitive.Level + 1 < CountOf(Primitive.Texture->Levels) && Primitive.Source.Area() > MaxTexels) {
        const TRect Limits = HalvedInwards(Primitive.Limits);
        if (Limits.IsEmpty())
            return;
        ++Primitive.Level;
        Primitive.Limits = Limits;
        for (TVec2& Corner : Primitive.Source.Corners)
            Corner *= 0.5f;
    }
}

TRect Enclosing(const TBox& Box)
{
    const TPoint TopLeft{Floor(Box.TopLeft.X), Floor(Box.TopLeft.Y)};
    return TRect::At(TopLeft, TPoint{Ceil(Box.BottomRight().X), Ceil(Box.BottomRight().Y)} - TopLeft);
}

} // namespace

void TCanvas::BeginFrame(TPoint Size, TColor ClearColor)
{
    FrameSize = {std::max(Size.X, 1), std::max(Size.Y, 1)};
    Clip = Bounds();
    Clear(ClearColor | Black);
}

void TCanvas::Draw(const TImage& Image, int Pattern, const TQuad& Quad, const TCornerColors& Colors, Blend Mode)
{
    if (Pattern < 0 || Pattern >= Image.PatternCount())
        return ReportMissing(Image, Pattern);
    const TRect Source = Image.PatternRect(Pattern);
    DrawTextured(Image, Source, Source, Quad, Colors, Mode);
}

void TCanvas::DrawPart(const TImage& Image, const TBox& Part, const TQuad& Quad, const TCornerColors& Colors,
                       Blend Mode)
{
    const TRect Limits = Enclosing(Part);
    if (Limits.IsEmpty())
        return;
    if (!Image.IsLoaded() || Limits.Intersection(TRect::At({}, Image.SheetSize())) != Limits)
        return ReportMissing(Image, SheetPart);
    DrawTextured(Image, Part, Limits, Quad, Colors, Mode);
}

void TCanvas::DrawMapped(const TImage& Image, const TQuad& Coordinates, const TQuad& Quad, const TCornerColors& Colors,
                         Blend Mode)
{
    if (!Image.IsLoaded())
        return ReportMissing(Image, 0);
    TQuad Source = Coordinates;
    for (TVec2& Corner : Source.Corners)
        Corner = Corner * Image.PatternSize();
    DrawTextured(Image, Source, Image.PatternRect(0), Quad, Colors, Mode);
}

void TCanvas::Fill(const TQuad& Quad, const TCornerColors& Colors, Blend Mode)
{
    const TPrimitive Primitive{Quad, TintsFor(Colors, Mode), Mode == Blend::InverseMultiply};
    if (IsVisible(Primitive))
        Submit(Primitive);
}

void TCanvas::FillDisc(TVec2 Centre, float Radius, TColor CentreColor, TColor RimColor, Blend Mode)
{
    FillRing(Centre, 0, Radius, CentreColor, RimColor, Mode);
}

void TCanvas::FillRing(TVec2 Centre, float InnerRadius, float OuterRadius, TColor InnerColor, TColor OuterColor,
                       Blend Mode)
{
    if (OuterRadius <= 0)
        return;
    const float Inner = std::max(InnerRadius, 0.0f);
    TVec2 From = Polar(0, 1);
    for (int Segment = 1; Segment <= RingSegments; ++Segment) {
        const TVec2 To = Polar(2 * Pi * Ratio(Segment % RingSegments, RingSegments), 1);
        Fill({Centre + From * OuterRadius, Centre + To * OuterRadius, Centre + To * Inner, Centre + From * Inner},
             {OuterColor, InnerColor}, Mode);
        From = To;
    }
}

void TCanvas::Line(TVec2 From, TVec2 To, TColor FromColor, TColor ToColor)
{
    const TVec2 Run = To - From;
    if (std::abs(Run.X) >= std::abs(Run.Y))
        Fill({From, To, To + TVec2(0, 1), From + TVec2(0, 1)}, TCornerColors::Horizontal(FromColor, ToColor));
    else
        Fill({From, From + TVec2(1, 0), To + TVec2(1, 0), To}, {FromColor, ToColor});
}

void TCanvas::Outline(const TBox& Box, TGradient Colors)
{
    const auto [Left, Top] = Box.TopLeft;
    const auto [Width, Height] = Box.Size;
    if (Width <= 0 || Height <= 0)
        return;
    if (Width <= 2 || Height <= 2)
        return Fill(Box, Colors);
    Fill({Left, Top, Width, 1}, Colors.Top);
    Fill({Left, Top + 1, 1, Height - 2}, Colors);
    Fill({Left + Width - 1, Top + 1, 1, Height - 2}, Colors);
    Fill({Left, Top + Height - 1, Width, 1}, Colors.Bottom);
}

void TCanvas::DrawTextured(const TImage& Image, const TQuad& Source, const TRect& Limits, const TQuad& Quad,
                           const TCornerColors& Colors, Blend Mode)
{
    TPrimitive Primitive{Quad,  TintsFor(Colors, Mode), Mode == Blend::InverseMultiply, Image.Texture(), 0, Source,
                         Limits};
    if (!IsVisible(Primitive))
        return;
    if (MipMapping && Primitive.Texture->Levels.size() > 1)
        ChooseMipMap(Primitive);
    Submit(Primitive);
}

void TCanvas::ReportMissing(const TImage& Image, int Pattern) const
{
    if (OnMissingPattern)
        OnMissingPattern(Image, Pattern);
}

TClipScope::TClipScope(TCanvas& Target, const TBox& Box) : Canvas(Target), Previous(Target.ClipRect())
{
    const TPoint TopLeft = Round(Box.TopLeft);
    Canvas.SetClipRect(Previous.Intersection(TRect::At(TopLeft, Round(Box.BottomRight()) - TopLeft)));
}
