#include "Framework/Image.h"

namespace {

constexpr int MaxMipMaps = 4;

TColor Average(TColor A, TColor B, TColor C, TColor D)
{
    constexpr TColor EveryOther = 0x00FF00FF;
    constexpr TColor Rounding = 0x00020002;
    const auto TwoChannels = [&](int Shift) {
        const TColor Sum = (A >> Shift & EveryOther) + (B >> Shift & EveryOther) + (C >> Shift & EveryOther)
                           + (D >> Shift & EveryOther);
        return ((Sum + Rounding) >> 2 & EveryOther) << Shift;
    };
    return TwoChannels(0) | TwoChannels(8);
}

TPixmap Halved(const TPixmap& Source)
{
    TPixmap Half(Source.Size() / 2);
    for (int Y = 0; Y < Half.Size().Y; ++Y) {
        const TColor* Upper = Source.Row(2 * Y);
        const TColor* Lower = Source.Row(2 * Y + 1);
        for (int X = 0; X < Half.Size().X; ++X)
            Half[{X, Y}] = Average(Upper[2 * X], Upper[2 * X + 1], Lower[2 * X], Lower[2 * X + 1]);
    }
    return Half;
}

std::shared_ptr<const TTexture> MakeTexture(TPixmap Sheet, TImageOptions Options)
{
    if (Options.Format != TPixelFormat::A8R8G8B8) {
        for (TColor& Pixel : Sheet.Pixels())
            Pixel = ReduceColor(Pixel, Options.Format);
    }
    for (TColor& Pixel : Sheet.Pixels())
        Pixel = Premultiplied(Pixel);

    const auto Texture = std::make_shared<TTexture>();
    std::vector<TPixmap>& Levels = Texture->Levels;
    Levels.push_back(std::move(Sheet));
    while (Options.MipMapped && CountOf(Levels) <= MaxMipMaps
           && std::min(Levels.back().Size().X, Levels.back().Size().Y) >= 2)
        Levels.push_back(Halved(Levels.back()));
    return Texture;
}

} // namespace

TImage::TImage(TImageRecord Record, TImageOptions Options, std::string Name)
    : RecordName(std::move(Name)), Extent(Record.Sheet.Size()), Cell(Record.PatternSize)
{
    if (Cell.X < 1 || Cell.Y < 1 || Cell.X > Extent.X || Cell.Y > Extent.Y)
        return;
    Columns = Extent.X / Cell.X;
    Count = std::min(Record.PatternCount, Columns * (Extent.Y / Cell.Y));
    Pixels = MakeTexture(std::move(Record.Sheet), Options);
}
