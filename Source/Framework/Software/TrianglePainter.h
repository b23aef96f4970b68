#pragma once

#include "Framework/Canvas.h"
#include "Framework/Software/Blocks.h"

namespace Triangle {

/// What changes evenly across a triangle, scaled for fixed-point steps: for one pixel, and for a block.
enum TValue { U, V, Blue, Green, Red, Alpha, ValueCount };
using TValues = float __attribute__((vector_size(32)));
using TValueLanes = std::array<TLanes, ValueCount>;

inline TValueLanes Spread(TValues Values)
{
    const auto Fixed = TLanes(__builtin_convertvector(Values, TSignedLanes));
    return {EveryLane(Fixed[U]),     EveryLane(Fixed[V]),   EveryLane(Fixed[Blue]),
            EveryLane(Fixed[Green]), EveryLane(Fixed[Red]), EveryLane(Fixed[Alpha])};
}

inline TBlock TintOf(const TValueLanes& Values)
{
    const auto Join = [](TLanes Low, TLanes High) { return TChannels((Low >> 16 & 0xFF) | (High & 0xFF0000)); };
    return {Join(Values[Blue], Values[Red]), Join(Values[Green], Values[Alpha])};
}

struct TEdge {
    TEdge(TVec2 Upper, TVec2 Lower) : Start(Upper), Slope(Ratio(Lower.X - Upper.X, Lower.Y - Upper.Y)) {}
    int PixelAt(int Y) const { return FirstPixelFrom(Start.X + (static_cast<float>(Y) + 0.5f - Start.Y) * Slope); }

    TVec2 Start;
    float Slope;
};

/// Reads a rectangle of texels with bilinear filtering.
class TSampler {
public:
    TSampler() = default;
    TSampler(const TPixmap& Level, const TRect& Limits)
        : Texels(Level.Row(Limits.Top) + Limits.Left), Stride(EveryLane(Level.Size().X)),
          HighestX(EveryLane((Limits.Width - 1) << 16)), HighestY(EveryLane((Limits.Height - 1) << 16))
    {}

    TBlock At(const TValueLanes& Values) const
    {
        const TLanes X = Limited(Values[U], HighestX);
        const TLanes Y = Limited(Values[V], HighestY);
        const TLanes Offsets = (Y >> 16) * Stride + (X >> 16);
        std::uint32_t Upper[BlockWidth];
        std::uint32_t Lower[BlockWidth];
        StoreLanes(Upper, Offsets);
        StoreLanes(Lower, Offsets + (Stride & WhereNegative(-FractionOf(Y))));
        const TChannels Across = InBothChannels(FractionOf(X));
        return Mixed(FilterAlongRow(Texels, Upper, Across), FilterAlongRow(Texels, Lower, Across),
                     InBothChannels(FractionOf(Y)));
    }

private:
    const TColor* Texels = nullptr;
    TLanes Stride{};
    TLanes HighestX{};
    TLanes HighestY{};
};

/// Draws any triangle of a primitive, row by row. Triangles that share an edge neither overlap nor
/// leave a gap.
template <TMixing Mixing>
class TPainter {
public:
    TPainter(TPixmap& NewFrame, const TRect& NewClip, const TPrimitive& NewPrimitive)
        : Frame(NewFrame), Clip(NewClip), Primitive(NewPrimitive)
    {}

    /// The triangle between three of the primitive's corners.
    void Paint(std::array<int, 3> Corners)
    {
        SortDownwards(Corners);
        const TVec2 Top = Primitive.Quad.Corners[Corners[0]];
        const TVec2 Middle = Primitive.Quad.Corners[Corners[1]];
        const TVec2 Bottom = Primitive.Quad.Corners[Corners[2]];
        const TVec2 Short = Middle - Top;
        const TVec2 Long = Bottom - Top;
        const float Determinant = Short.X * Long.Y - Long.X * Short.Y;
        if (Determinant == 0 || IsBesideClip(Top.X, Middle.X, Bottom.X))
            return;

        Origin = Top - TVec2(0.5, 0.5);
        AtOrigin = ValuesAt(Corners[0]);
        const TValues AlongShort = ValuesAt(Corners[1]) - AtOrigin;
        const TValues AlongLong = ValuesAt(Corners[2]) - AtOrigin;
        PerColumn = AlongShort * (Long.Y / Determinant) - AlongLong * (Short.Y / Determinant);
        PerRow = AlongLong * (Short.X / Determinant) - AlongShort * (Long.X / Determinant);

        const auto& Tints = Primitive.Tints.Corners;
        const bool Shaded = Tints[Corners[0]] != Tints[Corners[1]] || Tints[Corners[0]] != Tints[Corners[2]];
        const std::array<TVec2, 3> Outline{Top, Middle, Bottom};
        if (!Primitive.Texture)
            PaintRows<false, true>(Outline);
        else if (Shaded)
            PaintRows<true, true>(Outline);
        else
            PaintRows<true, false>(Outline);
    }

private:
    void SortDownwards(std::array<int, 3>& Corners) const
    {
        for (const int Upper : {0, 1, 0}) {
            if (Primitive.Quad.Corners[Corners[Upper]].Y > Primitive.Quad.Corners[Corners[Upper + 1]].Y)
                std::swap(Corners[Upper], Corners[Upper + 1]);
        }
    }

    bool IsBesideClip(float A, float B, float C) const
    {
        return std::max({A, B, C}) < static_cast<float>(Clip.Left)
               || std::min({A, B, C}) > static_cast<float>(Clip.Right());
    }

    /// Texels count from the centre of the first one allowed; channels get a half, so that cutting them rounds.
    TValues ValuesAt(int Corner) const
    {
        const TVec2 Texel = Primitive.Source.Corners[Corner] - Primitive.Limits.TopLeft() - TVec2(0.5, 0.5);
        const TColor Tint = Primitive.Tints.Corners[Corner];
        const auto Channel = [](int Value) { return static_cast<float>(Value) + 0.5f; };
        return TValues{Texel.X,
                       Texel.Y,
                       Channel(BlueOf(Tint)),
                       Channel(GreenOf(Tint)),
                       Channel(RedOf(Tint)),
                       Channel(AlphaOf(Tint))}
               * FixedOne;
    }

    template <bool Textured, bool Shaded>
    void PaintRows(const std::array<TVec2, 3>& Outline) const
    {
        const auto& [Top, Middle, Bottom] = Outline;
        const TEdge Long(Top, Bottom);
        const TEdge UpperShort(Top, Middle);
        const TEdge LowerShort(Middle, Bottom);
        const int Knee = FirstPixelFrom(Middle.Y);
        const int EndRow = std::min(FirstPixelFrom(Bottom.Y), Clip.Bottom());

        const TSampler Sampler =
            Textured ? TSampler(Primitive.Texture->Levels[Primitive.Level], Primitive.Limits) : TSampler();
        const TBlock EvenWeights = AsWeights(TintOf(Spread(AtOrigin)));
        const TValueLanes Steps = Spread(PerColumn);
        constexpr int FirstValue = Textured ? U : Blue;
        constexpr int EndValue = Shaded ? ValueCount : Blue;

        for (int Y = std::max(FirstPixelFrom(Top.Y), Clip.Top); Y < EndRow; ++Y) {
            const int OneSide = Long.PixelAt(Y);
            const int OtherSide = (Y < Knee ? UpperShort : LowerShort).PixelAt(Y);
            const int Left = std::max(std::min(OneSide, OtherSide), Clip.Left);
            const int Right = std::min(std::max(OneSide, OtherSide), Clip.Right());
            if (Left >= Right)
                continue;

            const TVec2 Offset = TVec2(Left, Y) - Origin;
            TValueLanes Values = Spread(AtOrigin + PerColumn * Offset.X + PerRow * Offset.Y);
            for (int Value = FirstValue; Value < EndValue; ++Value)
                Values[Value] += Steps[Value] * LaneNumbers;
            BlendSpan<Mixing>(Frame.Row(Y) + Left, Right - Left, [&](int) {
                const TBlock Source =
                    Textured ? Weighted(Sampler.At(Values), Shaded ? AsWeights(TintOf(Values)) : EvenWeights)
                             : TintOf(Values);
                for (int Value = FirstValue; Value < EndValue; ++Value)
                    Values[Value] += Steps[Value] * BlockWidth;
                return Source;
            });
        }
    }

    TPixmap& Frame;
    TRect Clip;
    const TPrimitive& Primitive;

    TVec2 Origin;
    TValues AtOrigin{};
    TValues PerColumn{};
    TValues PerRow{};
};

} // namespace Triangle
