#pragma once

#include "Framework/Software/Blocks.h"
#include "Framework/Software/Rasterizer.h"

#include <utility>

/// The quick ways to draw an upright rectangle whose tint changes from row to row at most.
template <TMixing Mixing>
class TRectanglePainter {
public:
    static bool CanPaint(const TPrimitive& Primitive)
    {
        const auto& Tints = Primitive.Tints.Corners;
        return Tints[0] == Tints[1] && Tints[2] == Tints[3] && Primitive.Quad.IsUpright()
               && Primitive.Source.IsUpright();
    }

    TRectanglePainter(TPixmap& NewFrame, const TRect& Clip, const TPrimitive& NewPrimitive)
        : Frame(NewFrame), Primitive(NewPrimitive), Target(BoxOf(Primitive.Quad)), Source(BoxOf(Primitive.Source)),
          Area(Clip.Intersection(PixelsOf(Primitive.Quad)))
    {}

    void Paint(TRasterizer::TScratch& Scratch) const
    {
        if (Area.IsEmpty())
            return;
        if (!Primitive.Texture)
            return PaintPlain();
        const TPixmap& Texels = Primitive.Texture->Levels[Primitive.Level];
        if (const std::optional<TPoint> Shift = WholeShift())
            PaintUnscaled(Texels, *Shift);
        else
            PaintScaled(Texels, Scratch);
    }

private:
    static TBox BoxOf(const TQuad& Quad) { return {Quad.Corners[0], Quad.Corners[2] - Quad.Corners[0]}; }

    static TRect PixelsOf(const TQuad& Quad)
    {
        const auto Pixel = [](TVec2 Corner) { return TPoint{FirstPixelFrom(Corner.X), FirstPixelFrom(Corner.Y)}; };
        return TRect::At(Pixel(Quad.Corners[0]), Pixel(Quad.Corners[2]) - Pixel(Quad.Corners[0]));
    }

    /// From a pixel to its texel, when each pixel shows exactly one.
    std::optional<TPoint> WholeShift() const
    {
        const TVec2 Shift = Source.TopLeft - Target.TopLeft;
        const TPoint Whole{static_cast<int>(Shift.X), static_cast<int>(Shift.Y)};
        const TRect Needed = TRect::At(Area.TopLeft() + Whole, Area.Size());
        if (Source.Size != Target.Size || Shift != TVec2(Whole) || Primitive.Limits.Intersection(Needed) != Needed)
            return std::nullopt;
        return Whole;
    }

    /// Calls `PaintRow(Y, Pixels, Tint)` for each row, from the top.
    template <typename TRowPainter>
    void ForEachRow(TRowPainter&& PaintRow) const
    {
        const auto& Tints = Primitive.Tints.Corners;
        const TBlock Top = TBlock::Unpack(EveryLane(Tints[0]));
        const int Stride = Frame.Size().X;
        const int Bottom = Area.Bottom();
        TColor* const Column = Frame.Row(0) + Area.Left;
        if (Tints[0] == Tints[3]) {
            for (int Y = Area.Top; Y < Bottom; ++Y)
                PaintRow(Y, Column + Y * Stride, Top);
            return;
        }
        for (int Y = Area.Top; Y < Bottom; ++Y) {
            const float Fraction = Clamp01((static_cast<float>(Y) + 0.5f - Target.TopLeft.Y) / Target.Size.Y);
            const TChannels Weights = InBothChannels(EveryLane(Round(Fraction * 256)));
            PaintRow(Y, Column + Y * Stride, Mixed(Top, TBlock::Unpack(EveryLane(Tints[3])), Weights));
        }
    }

    /// Calls `Shade(X, Y, Tint)` for each block, at offsets from the top left corner of the area, with the tint of
    /// its row. A narrow rectangle of one tint is painted in columns, which is quicker for the small pictures that
    /// are common; on a wide one, going across the rows is far quicker.
    template <typename TShader>
    void PaintBlocks(TShader&& Shade) const
    {
        constexpr int MostColumns = 4;
        const auto& Tints = Primitive.Tints.Corners;
        if (Tints[0] != Tints[3] || Area.Width > MostColumns * BlockWidth) {
            return ForEachRow([&](int Y, TColor* Pixels, const TBlock& Tint) {
                BlendSpan<Mixing>(Pixels, Area.Width, [&](int X) { return Shade(X, Y - Area.Top, Tint); });
            });
        }
        const TBlock Tint = TBlock::Unpack(EveryLane(Tints[0]));
        BlendRectangle<Mixing>(Frame.Row(Area.Top) + Area.Left, Frame.Size().X, Area.Size(),
                               [&](int X, int Y) { return Shade(X, Y, Tint); });
    }

    void PaintPlain() const
    {
        PaintBlocks([](int, int, const TBlock& Tint) { return Tint; });
    }

    void PaintUnscaled(const TPixmap& Texels, TPoint Shift) const
    {
        const TColor* const Corner = Texels.Row(Area.Top + Shift.Y) + (Area.Left + Shift.X);
        const int Stride = Texels.Size().X;
        const auto TexelsAt = [=](int X, int Y) { return TBlock::Load(Corner + std::ptrdiff_t{Y} * Stride + X); };
        // Most pictures are drawn untinted, and multiplying by white changes no texel.
        const auto& Tints = Primitive.Tints.Corners;
        if (Tints[0] == White && Tints[3] == White)
            return PaintBlocks([&](int X, int Y, const TBlock&) { return TexelsAt(X, Y); });
        PaintBlocks([&](int X, int Y, const TBlock& Tint) { return Weighted(TexelsAt(X, Y), AsWeights(Tint)); });
    }

    /// Each row of texels is scaled to the rectangle's width once; a row of pixels then mixes two of those.
    void PaintScaled(const TPixmap& Texels, TRasterizer::TScratch& Scratch) const
    {
        const TRect Limits = Primitive.Limits;
        const TVec2 Step(Source.Size.X / Target.Size.X, Source.Size.Y / Target.Size.Y);
        const TVec2 Half(0.5, 0.5);
        const TVec2 First = Source.TopLeft + (Area.TopLeft() + Half - Target.TopLeft) * Step - Half - Limits.TopLeft();
        const int FirstColumn = Floor(First.X);
        const bool KeepsColumns = Step.X == 1 && First.X == static_cast<float>(FirstColumn) && FirstColumn >= 0
                                  && FirstColumn + Area.Width <= Limits.Width;
        if (!KeepsColumns)
            MapColumns(First.X, Step.X, Scratch);

        std::array<int, 2> ScaledRows{-1, -1};
        const auto ScaledRow = [&](int Row) -> const TColor* {
            const TColor* const Stored = Texels.Row(Limits.Top + Row) + Limits.Left;
            if (KeepsColumns)
                return Stored + FirstColumn;
            TColor* const Scaled = Scratch.Rows[Row & 1].data();
            if (std::exchange(ScaledRows[Row & 1], Row) != Row)
                ScaleRow(Stored, Scratch, Scaled);
            return Scaled;
        };
        ForEachRow([&](int Y, TColor* Pixels, const TBlock& Tint) {
            const float Exact = First.Y + static_cast<float>(Y - Area.Top) * Step.Y;
            const int Row256 =
                static_cast<int>(std::min(std::max(0.0f, Exact), static_cast<float>(Limits.Height - 1)) * 256);
            // Shifts, not a division: the number is never negative, and this runs for every row.
            BlendBetween(Pixels, ScaledRow(Row256 >> 8), ScaledRow((Row256 + 255) >> 8), Row256 & 255, AsWeights(Tint));
        });
    }

    /// Blends a row of pixels with a mixture of two rows of texels, `Fraction` / 256 of it from the lower one.
    void BlendBetween(TColor* Pixels, const TColor* Upper, const TColor* Lower, int Fraction,
                      const TBlock& Weights) const
    {
        const auto BlendMixture = [&](auto&& Mix) {
            BlendSpan<Mixing>(Pixels, Area.Width, [&](int X) { return Weighted(Mix(X), Weights); });
        };
        // Pictures are often placed half a pixel off the grid, and halfway the mixture is far quicker to find.
        if (Fraction == 128)
            return BlendMixture(
                [&](int X) { return TBlock::Unpack(Halfway(LoadLanes(Upper + X), LoadLanes(Lower + X))); });
        const TChannels Weight = InBothChannels(EveryLane(Fraction));
        BlendMixture([&](int X) { return Mixed(TBlock::Load(Upper + X), TBlock::Load(Lower + X), Weight); });
    }

    void MapColumns(float First, float Step, TRasterizer::TScratch& Scratch) const
    {
        const auto Fixed = [](float Value) { return static_cast<std::uint32_t>(std::lrint(Value * FixedOne)); };
        const TLanes Highest = EveryLane((Primitive.Limits.Width - 1) << 16);
        const TLanes Ramp = LaneNumbers * EveryLane(Fixed(Step));
        for (int X = 0; X < Area.Width; X += BlockWidth) {
            const TLanes Columns = Limited(EveryLane(Fixed(First + static_cast<float>(X) * Step)) + Ramp, Highest);
            StoreLanes(&Scratch.Columns[X], Columns >> 16);
            StoreLanes(&Scratch.Weights[X], TLanes(InBothChannels(FractionOf(Columns))));
        }
    }

    void ScaleRow(const TColor* Texels, const TRasterizer::TScratch& Scratch, TColor* Scaled) const
    {
        const std::uint32_t* const Columns = Scratch.Columns.data();
        const std::uint32_t* const Weights = Scratch.Weights.data();
        for (int X = 0, Width = Area.Width; X < Width; X += BlockWidth)
            StoreLanes(Scaled + X, FilterAlongRow(Texels, Columns + X, TChannels(LoadLanes(Weights + X))).Pack());
    }

    TPixmap& Frame;
    const TPrimitive& Primitive;
    TBox Target;
    TBox Source;
    TRect Area;
};
