#include "Game/Core/Combat/Pickers/RoundUtils.h"

namespace Game {

namespace {

/// The straight parts of the edges.
TVec2 FlatSize(const TRoundRect& Rect)
{
    return Rect.Size - TVec2(2, 2) * Rect.Radius;
}

float CornerLength(const TRoundRect& Rect)
{
    return Rect.Radius * Pi / 2;
}

/// A point of the right half of the outline, seen from the centre.
TVec2 RightHalfPointAt(float Distance, const TRoundRect& Rect)
{
    const TVec2 Flat = FlatSize(Rect);
    const TVec2 Half = Rect.Size / 2;
    const float UpperCorner = Flat.X / 2;
    const float RightEdge = UpperCorner + CornerLength(Rect);
    const float LowerCorner = RightEdge + Flat.Y;
    const float BottomEdge = LowerCorner + CornerLength(Rect);

    if (Distance < UpperCorner)
        return {Distance, -Half.Y};
    if (Distance < RightEdge)
        return TVec2(Flat.X, -Flat.Y) / 2 + Polar((RightEdge - Distance) / Rect.Radius, Rect.Radius);
    if (Distance < LowerCorner)
        return {Half.X, Distance - RightEdge - Flat.Y / 2};
    if (Distance < BottomEdge)
        return Flat / 2 + Polar((LowerCorner - Distance) / Rect.Radius, Rect.Radius);
    return {Flat.X / 2 - (Distance - BottomEdge), Half.Y};
}

} // namespace

float RoundRectPerimeter(const TRoundRect& Rect)
{
    return 2 * (FlatSize(Rect).X + FlatSize(Rect).Y) + 4 * CornerLength(Rect);
}

float RoundRectAnchorOffset(int Index, const TRoundRect& Rect)
{
    const int Anchor = Wrap(Index, RoundRectAnchorCount);
    const float Quarter = RoundRectPerimeter(Rect) / 4;
    const int Edge = Anchor / 2;
    const float EdgeMiddle = Quarter * Edge;
    if (Anchor % 2 == 0)
        return EdgeMiddle;
    const bool AfterHorizontalEdge = Anchor % 4 == 1;
    return EdgeMiddle + ((AfterHorizontalEdge ? FlatSize(Rect).X : FlatSize(Rect).Y) + CornerLength(Rect)) / 2;
}

TVec2 RoundRectPointAt(float Distance, const TRoundRect& Rect)
{
    const float Perimeter = RoundRectPerimeter(Rect);
    const float Along = Distance - Perimeter * std::floor(Distance / Perimeter);

    // The left half is the right one turned about the centre.
    const float Half = Perimeter / 2;
    return Rect.Size / 2 + (Along < Half ? RightHalfPointAt(Along, Rect) : -RightHalfPointAt(Along - Half, Rect));
}

} // namespace Game
