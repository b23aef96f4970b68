#pragma once

#include "Base/Color.h"
#include "Base/Rect.h"

#include <array>

/// Four corners: top left, top right, bottom right, bottom left. `{Left, Top, Width, Height}`,
/// `{TopLeft, Size}`, a `TBox` and a `TRect` all convert to one.
struct TQuad {
    std::array<TVec2, 4> Corners;

    constexpr TQuad() = default;
    constexpr TQuad(TVec2 TopLeft, TVec2 TopRight, TVec2 BottomRight, TVec2 BottomLeft)
        : Corners{TopLeft, TopRight, BottomRight, BottomLeft}
    {}
    constexpr TQuad(TVec2 TopLeft, TVec2 Size)
        : Corners{TopLeft, TVec2(TopLeft.X + Size.X, TopLeft.Y), TopLeft + Size, TVec2(TopLeft.X, TopLeft.Y + Size.Y)}
    {}
    constexpr TQuad(CNumber auto Left, CNumber auto Top, CNumber auto Width, CNumber auto Height)
        : TQuad({Left, Top}, {Width, Height})
    {}
    constexpr TQuad(const TBox& Box) : TQuad(Box.TopLeft, Box.Size) {}
    constexpr TQuad(const TRect& Rect) : TQuad(TBox(Rect)) {}

    static constexpr TQuad Around(TVec2 Centre, TVec2 Size) { return TBox::Around(Centre, Size); }
    static constexpr TQuad Around(TVec2 Centre, float Side) { return Around(Centre, {Side, Side}); }

    constexpr TVec2 Centre() const { return (Corners[0] + Corners[2]) / 2; }

    /// Turned clockwise on the screen by `Angle` radians, about its centre or about a pivot.
    TQuad Rotated(float Angle) const { return Rotated(Angle, Centre()); }
    TQuad Rotated(float Angle, TVec2 Pivot) const;

    /// In the same place, but showing its picture with left and right exchanged.
    constexpr TQuad Mirrored() const { return {Corners[1], Corners[0], Corners[3], Corners[2]}; }

    float Area() const;

    /// True for a rectangle that is neither turned nor mirrored.
    constexpr bool IsUpright() const
    {
        const auto& [TopLeft, TopRight, BottomRight, BottomLeft] = Corners;
        return TopLeft.Y == TopRight.Y && BottomLeft.Y == BottomRight.Y && TopLeft.X == BottomLeft.X
               && TopRight.X == BottomRight.X && TopLeft.X <= TopRight.X && TopLeft.Y <= BottomLeft.Y;
    }
};

/// A colour for each corner of a quad. One `TColor`, a `TGradient` and `{Top, Bottom}` all convert to it.
struct TCornerColors {
    std::array<TColor, 4> Corners;

    constexpr TCornerColors(TColor Color = White) : Corners{Color, Color, Color, Color} {}
    constexpr TCornerColors(TColor Top, TColor Bottom) : Corners{Top, Top, Bottom, Bottom} {}
    constexpr TCornerColors(TGradient Colors) : TCornerColors(Colors.Top, Colors.Bottom) {}
    constexpr TCornerColors(TColor TopLeft, TColor TopRight, TColor BottomRight, TColor BottomLeft)
        : Corners{TopLeft, TopRight, BottomRight, BottomLeft}
    {}

    static constexpr TCornerColors Horizontal(TColor Left, TColor Right) { return {Left, Right, Right, Left}; }

    friend TCornerColors Faded(TCornerColors Colors, float Opacity)
    {
        for (TColor& Color : Colors.Corners)
            Color = Faded(Color, Opacity);
        return Colors;
    }
};
