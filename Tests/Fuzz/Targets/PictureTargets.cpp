// Pictures, which are drawn once they have loaded.

#include "Framework/Font.h"
#include "Framework/Software/SoftwareCanvas.h"
#include "Fuzz/Targets/Target.h"
#include "Plotwright/Model/Banner.h"
#include "Plotwright/Model/Targa.h"
#include "Soak/Simulation/Autoplay.h"
#include "Support/HexBytes.h"

namespace Fuzz {
namespace {

using Soak::Require;

constexpr TPoint CanvasSize{48, 32};
constexpr TColor Tint = 0xC0FF8040;

/// The record of a sheet of the game, or of a scenario's banner.
void LoadAndDrawImage(TWorkbench&, TByteView Input)
{
    std::optional<TImageRecord> Record = ReadImageRecord(Input);
    if (!Record)
        return;
    Require(ReadImageRecord(WriteImageRecord(*Record)) == Record, "writing changed the image");

    const TImage Image(std::move(*Record), {TPixelFormat::A4R4G4B4, true});
    TSoftwareCanvas Canvas(CanvasSize);
    for (const int Pattern : {0, Image.PatternCount() - 1, Image.PatternCount()}) {
        Canvas.Draw(Image, Pattern, TQuad({-1, -1}, Image.PatternSize()));
        Canvas.Draw(Image, Pattern, TBox{0.5f, 0.5f, 50, 30}, Tint, Blend::Additive);
        Canvas.Draw(Image, Pattern, TBox{3, 3, 2, 1.5f});
        Canvas.Draw(Image, Pattern, TQuad::Around({24, 16}, 12).Rotated(1));
    }
}

std::vector<TBytes> ImageSeeds(TWorkbench&)
{
    return {WriteImageRecord(TImageRecord::Single(TPixmap({1, 1}, Tint))),
            WriteImageRecord({TPixmap({7, 5}, Tint), {3, 2}, 4}),
            WriteImageRecord({TPixmap({32, 16}, Tint), {16, 16}, 2})};
}

void LoadAndDrawFont(TWorkbench&, TByteView Input)
{
    std::optional<TFontDescription> Description = ReadFontDescription(Input);
    if (!Description)
        return;

    const TFont Font(TImage(TImageRecord::Single(TPixmap({16, 16}, White))), std::move(*Description));
    const std::string_view Text = "AB é?\nBA";
    const TGradient Colors{White, Tint};
    TSoftwareCanvas Canvas(CanvasSize);
    Font.Draw(Canvas, Text, {1, 1}, Colors);
    Font.DrawCentred(Canvas, Text, {24, 16}, Colors, 0.5f, 1.7f);
    Font.DrawInBox(Canvas, Text, {0, 0, 20, 30}, Colors);
}

std::vector<TBytes> FontSeeds(TWorkbench& Bench)
{
    const TFontDescription Small{10, {{U'A', {{0, 0, 8, 10}, {0, 1}, 9}}, {U'?', {{8, 6, 8, 10}, {-1, 0}, 7}}}};
    return {CopyOf(AsBytes(WriteFontDescription(Small))), Bench.Shipped("/media.data | Tahoma8.xml")};
}

/// A picture file on its way to becoming a banner. The other formats are Qt's to read.
void ImportBanner(TWorkbench&, TByteView Input)
{
    if (const std::optional<TPixmap> Picture = Plotwright::ReadTarga(Input))
        Require(Plotwright::FitBanner(*Picture).Size() == Plotwright::BannerSize, "the banner has the wrong size");
}

std::vector<TBytes> BannerSeeds(TWorkbench&)
{
    const TBytes Plain = HexBytes("00 00 02 0000 0000 00 0000 0000 0200 0100 18 20  FF0000 00FF00");
    const TBytes Packed = HexBytes("01 00 0A 0000 0000 00 0000 0000 0300 0200 20 10  21  84 102030FF 00 40506080");
    const TBytes WithPalette = HexBytes("00 01 01 0100 0200 18 0000 0000 0100 0200 08 00  000000 FFFFFF  01 02");
    return {Plain, Packed, WithPalette};
}

} // namespace

const TTarget ImageTarget{"image", LoadAndDrawImage, ImageSeeds};
const TTarget FontTarget{"font", LoadAndDrawFont, FontSeeds};
const TTarget BannerTarget{"banner", ImportBanner, BannerSeeds};

} // namespace Fuzz
