#pragma once

#include "Base/Color.h"

#include <cstring>

// Arithmetic on eight pixels at once, in the compiler's portable vector types.

inline constexpr int BlockWidth = 8;

/// One 32-bit value for each pixel of a block.
using TLanes = std::uint32_t __attribute__((vector_size(32)));
using TSignedLanes = std::int32_t __attribute__((vector_size(32)));

/// Two 16-bit channels for each pixel of a block.
using TChannels = std::uint16_t __attribute__((vector_size(32)));

inline constexpr TLanes LaneNumbers{0, 1, 2, 3, 4, 5, 6, 7};

/// Coordinates and colours are stepped with 16 bits of fraction.
inline constexpr float FixedOne = 65536;

inline TLanes LoadLanes(const std::uint32_t* Values)
{
    TLanes Lanes;
    std::memcpy(&Lanes, Values, sizeof Lanes);
    return Lanes;
}

inline void StoreLanes(std::uint32_t* Values, TLanes Lanes)
{
    std::memcpy(Values, &Lanes, sizeof Lanes);
}

inline TLanes EveryLane(std::uint32_t Value)
{
    const TLanes First{Value};
    return __builtin_shufflevector(First, First, 0, 0, 0, 0, 0, 0, 0, 0);
}

/// All ones in the lanes that hold a negative number.
inline TLanes WhereNegative(TLanes Lanes)
{
    return TLanes(TSignedLanes(Lanes) >> 31);
}

/// Each lane, taken as a signed number, limited to 0..Highest.
inline TLanes Limited(TLanes Lanes, TLanes Highest)
{
    const TLanes Excess = (Lanes & ~WhereNegative(Lanes)) - Highest;
    return Highest + (Excess & WhereNegative(Excess));
}

/// A value of 16 bits in both channels of its pixel.
inline TChannels InBothChannels(TLanes Values)
{
    return TChannels(Values | Values << 16);
}

/// Eight colours, with room to multiply each channel.
struct TBlock {
    TChannels BlueRed;
    TChannels GreenAlpha;

    static TBlock Unpack(TLanes Pixels) { return {TChannels(Pixels) & 0xFF, TChannels(Pixels) >> 8}; }
    static TBlock Load(const TColor* Pixels) { return Unpack(LoadLanes(Pixels)); }

    TLanes Pack() const { return TLanes(BlueRed | GreenAlpha << 8); }
};

inline TChannels AlphaInBothChannels(const TBlock& Block)
{
    return __builtin_shufflevector(Block.GreenAlpha, Block.GreenAlpha, 1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15,
                                   15);
}

/// Adds packed pixels; each channel stops at 255.
inline TLanes SaturatedSum(TLanes A, TLanes B)
{
    using TOctets = std::uint8_t __attribute__((vector_size(32)));
    const auto Room = TOctets(~A);
    const auto Wanted = TOctets(B);
    return A + TLanes(Wanted < Room ? Wanted : Room);
}

/// Stretches 0..255 to 0..256, so that a shift can stand for the division after a multiplication.
inline TChannels AsWeights(TChannels Channels)
{
    return Channels + (Channels >> 7);
}

inline TBlock AsWeights(const TBlock& Block)
{
    return {AsWeights(Block.BlueRed), AsWeights(Block.GreenAlpha)};
}

inline TBlock Weighted(const TBlock& Block, const TBlock& Weights)
{
    return {(Block.BlueRed * Weights.BlueRed + 128) >> 8, (Block.GreenAlpha * Weights.GreenAlpha + 128) >> 8};
}

/// From `From` at weight 0 to `To` at weight 256.
inline TBlock Mixed(const TBlock& From, const TBlock& To, TChannels Weights)
{
    const auto Mix = [&](TChannels A, TChannels B) { return ((A << 8) + (B - A) * Weights + 128) >> 8; };
    return {Mix(From.BlueRed, To.BlueRed), Mix(From.GreenAlpha, To.GreenAlpha)};
}

/// The same as `Mixed` at weight 128, on packed pixels: each channel halfway between the two, rounded up.
inline TLanes Halfway(TLanes A, TLanes B)
{
    return (A | B) - ((A ^ B) >> 1 & 0x7F7F7F7F);
}

/// For each pixel, the texel at its offset mixed with the one to the right of that.
inline TBlock FilterAlongRow(const TColor* Texels, const std::uint32_t* Offsets, TChannels Weights)
{
    using TPairs = std::uint64_t __attribute__((vector_size(32)));
    const auto Pair = [&](int Lane) {
        std::uint64_t Both = 0;
        std::memcpy(&Both, Texels + Offsets[Lane], sizeof Both);
        return Both;
    };
    // In this order the shuffles stay inside the halves of a register.
    const auto Outer = TLanes(TPairs{Pair(0), Pair(1), Pair(4), Pair(5)});
    const auto Inner = TLanes(TPairs{Pair(2), Pair(3), Pair(6), Pair(7)});
    return Mixed(TBlock::Unpack(__builtin_shufflevector(Outer, Inner, 0, 2, 8, 10, 4, 6, 12, 14)),
                 TBlock::Unpack(__builtin_shufflevector(Outer, Inner, 1, 3, 9, 11, 5, 7, 13, 15)), Weights);
}

/// The weight of the following texel at fixed-point coordinates.
inline TLanes FractionOf(TLanes Coordinates)
{
    return Coordinates >> 8 & 0xFF;
}

/// What a primitive does to the pixels below it. Adding is `Over` for a source without alpha, only quicker.
enum class TMixing { Over, Add, Inverse };

/// Over an opaque pixel, `Over` and `Add` leave it opaque (what is kept of its alpha and what the source adds
/// always make 255), so only `Inverse` has to restore the alpha.
template <TMixing Mixing>
TLanes BlendBlock(TLanes Below, const TBlock& Source)
{
    if constexpr (Mixing == TMixing::Inverse) {
        return Weighted(TBlock::Unpack(Below), {256 - AsWeights(Source.BlueRed), 256 - AsWeights(Source.GreenAlpha)})
                   .Pack()
               | Black;
    } else if constexpr (Mixing == TMixing::Over) {
        const TChannels Kept = 256 - AsWeights(AlphaInBothChannels(Source));
        return SaturatedSum(Weighted(TBlock::Unpack(Below), {Kept, Kept}).Pack(), Source.Pack());
    } else {
        return SaturatedSum(Below, Source.Pack());
    }
}

/// Blends `Count` pixels with the blocks that `Shade` gives for the offsets 0, 8, 16 and so on, in that
/// order. The pixels that fill up the last block are written back as they were.
template <TMixing Mixing, typename TShader>
void BlendSpan(TColor* Pixels, int Count, TShader&& Shade)
{
    const auto BlendAt = [&](int Offset, const TBlock& Source) {
        StoreLanes(Pixels + Offset, BlendBlock<Mixing>(LoadLanes(Pixels + Offset), Source));
    };
    int Offset = 0;
    for (; Offset + BlockWidth <= Count; Offset += BlockWidth)
        BlendAt(Offset, Shade(Offset));
    if (Offset < Count) {
        const auto Inside = TChannels(WhereNegative(LaneNumbers - EveryLane(Count - Offset)));
        const TBlock Source = Shade(Offset);
        BlendAt(Offset, {Source.BlueRed & Inside, Source.GreenAlpha & Inside});
    }
}

/// Blends a rectangle of pixels, whose rows lie `Stride` apart, with the blocks that `Shade(X, Y)` gives for
/// the offsets from its top left corner. It goes down one column of blocks after another, in bands of rows that
/// stay in the cache: so the loop keeps its constants in registers, and the last, partly filled column costs
/// its masking once instead of on every row. The pixels that fill up that column are written back as they were.
template <TMixing Mixing, typename TShader>
void BlendRectangle(TColor* Pixels, int Stride, TPoint Size, TShader&& Shade)
{
    constexpr int BandHeight = 64;
    const auto BlendColumn = [&](int X, int Top, int Bottom, TChannels Inside) {
        TColor* Block = Pixels + X + std::ptrdiff_t{Top} * Stride;
        for (int Y = Top; Y < Bottom; ++Y, Block += Stride) {
            const TBlock Source = Shade(X, Y);
            StoreLanes(Block,
                       BlendBlock<Mixing>(LoadLanes(Block), {Source.BlueRed & Inside, Source.GreenAlpha & Inside}));
        }
    };
    const int FullWidth = Size.X - Size.X % BlockWidth;
    const auto Inside = TChannels(WhereNegative(LaneNumbers - EveryLane(Size.X - FullWidth)));
    for (int Top = 0; Top < Size.Y; Top += BandHeight) {
        const int Bottom = std::min(Top + BandHeight, Size.Y);
        for (int X = 0; X < FullWidth; X += BlockWidth)
            BlendColumn(X, Top, Bottom, ~TChannels{});
        if (FullWidth < Size.X)
            BlendColumn(FullWidth, Top, Bottom, Inside);
    }
}

/// The first pixel whose centre lies at or beyond an edge.
inline int FirstPixelFrom(float Edge)
{
    return Ceil(Edge - 0.5f);
}
