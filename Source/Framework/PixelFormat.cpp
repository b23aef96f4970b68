#include "Framework/PixelFormat.h"

namespace {

int Quantized(int Channel, int Bits)
{
    const int Steps = (1 << Bits) - 1;
    return (Channel * Steps + 127) / 255 * 255 / Steps;
}

int GreyLevelOf(TColor Color)
{
    return (5 * RedOf(Color) + 8 * GreenOf(Color) + 3 * BlueOf(Color)) / 16;
}

} // namespace

TColor ReduceColor(TColor Color, TPixelFormat Format)
{
    switch (Format) {
    case TPixelFormat::A8R8G8B8: break;
    case TPixelFormat::A4R4G4B4:
        return MakeColor(Quantized(RedOf(Color), 4), Quantized(GreenOf(Color), 4), Quantized(BlueOf(Color), 4),
                         Quantized(AlphaOf(Color), 4));
    case TPixelFormat::R5G6B5:
        return MakeColor(Quantized(RedOf(Color), 5), Quantized(GreenOf(Color), 6), Quantized(BlueOf(Color), 5));
    case TPixelFormat::A4L4: {
        const int Grey = Quantized(GreyLevelOf(Color), 4);
        return MakeColor(Grey, Grey, Grey, Quantized(AlphaOf(Color), 4));
    }
    }
    return Color;
}
