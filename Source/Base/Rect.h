#pragma once

#include "Base/Point.h"

/// Whole pixels or cells; the right and bottom edges lie outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    static constexpr TRect At(TPoint TopLeft, TPoint Size) { return {TopLeft.X, TopLeft.Y, Size.X, Size.Y}; }

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint Size() const { return {Width, Height}; }
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    constexpr bool Contains(TPoint Point) const
    {
        return Point.X >= Left && Point.X < Right() && Point.Y >= Top && Point.Y < Bottom();
    }

    constexpr TRect Intersection(const TRect& Other) const
    {
        const int X = std::max(Left, Other.Left);
        const int Y = std::max(Top, Other.Top);
        return {X, Y, std::max(0, std::min(Right(), Other.Right()) - X),
                std::max(0, std::min(Bottom(), Other.Bottom()) - Y)};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

/// A rectangle on the screen, in fractions of pixels.
struct TBox {
    TVec2 TopLeft;
    TVec2 Size;

    constexpr TBox() = default;
    constexpr TBox(TVec2 NewTopLeft, TVec2 NewSize) : TopLeft(NewTopLeft), Size(NewSize) {}
    constexpr TBox(CNumber auto Left, CNumber auto Top, CNumber auto Width, CNumber auto Height)
        : TopLeft(Left, Top), Size(Width, Height)
    {}
    constexpr TBox(const TRect& Rect) : TopLeft(Rect.TopLeft()), Size(Rect.Size()) {}

    static constexpr TBox Around(TVec2 Centre, TVec2 Size) { return {Centre - Size / 2, Size}; }

    constexpr TVec2 Centre() const { return TopLeft + Size / 2; }
    constexpr TVec2 BottomRight() const { return TopLeft + Size; }
    constexpr TBox Moved(TVec2 Offset) const { return {TopLeft + Offset, Size}; }

    constexpr bool Contains(TVec2 Point) const
    {
        return Point.X >= TopLeft.X && Point.X < BottomRight().X && Point.Y >= TopLeft.Y && Point.Y < BottomRight().Y;
    }
};
