#include "Packer/Fonts/FontJobs.h"

#include "Framework/FontDescription.h"
#include "Framework/ImageRecord.h"
#include "Packer/Fonts/Typeface.h"
#include "Packer/Sources.h"

#include <fmt/format.h>

namespace Packer {
namespace {

constexpr double PixelsPerPoint = 96.0 / 72;
constexpr int SheetWidth = 512;

/// Lends the characters that a font's own typeface lacks. Its letters are large for their size.
constexpr char FallbackFamily[] = "DejaVu Sans";
constexpr double FallbackScale = 0.9;

/// ASCII, Latin-1 with Latin Extended-A, dashes, quotation marks, the bullet and the ellipsis.
constexpr std::pair<char32_t, char32_t> CharacterRanges[] = {{0x21, 0x7E},     {0xA1, 0x17F},    {0x2013, 0x2014},
                                                             {0x2018, 0x201E}, {0x2022, 0x2022}, {0x2026, 0x2026}};

struct TFontRecipe {
    std::string Typeface;
    double Points = 0;
    int LineHeight = 0;
    int Baseline = 0;
    int Tracking = 0;
    double Outline = 0;
};

struct TBitmapFont {
    TPixmap Sheet;
    TFontDescription Description;
};

std::map<char32_t, TDrawnGlyph> DrawGlyphs(const TFontRecipe& Recipe)
{
    const TTypeface Own(Recipe.Typeface, Recipe.Points * PixelsPerPoint, Recipe.Outline);
    const std::string Style = Recipe.Typeface.substr(std::min(Recipe.Typeface.find(':'), Recipe.Typeface.size()));
    const TTypeface Fallback(FallbackFamily + Style, Recipe.Points * PixelsPerPoint * FallbackScale, Recipe.Outline);

    std::map<char32_t, TDrawnGlyph> Glyphs;
    for (const auto& [First, Last] : CharacterRanges) {
        for (char32_t Code = First; Code <= Last; ++Code) {
            std::optional<TDrawnGlyph> Glyph = Own.Draw(Code);
            if (!Glyph)
                Glyph = Fallback.Draw(Code);
            if (Glyph)
                Glyphs.emplace(Code, std::move(*Glyph));
        }
    }
    return Glyphs;
}

/// Sets the glyphs on the sheet in rows.
TBitmapFont MakeFont(const TFontRecipe& Recipe)
{
    const std::map<char32_t, TDrawnGlyph> Glyphs = DrawGlyphs(Recipe);
    TFontDescription Description{Recipe.LineHeight};
    TPoint Next;
    int Bottom = 0;
    for (const auto& [Code, Glyph] : Glyphs) {
        if (Next.X + Glyph.Picture.Size().X > SheetWidth)
            Next = {0, Bottom};
        const TRect Source = TRect::At(Next, Glyph.Picture.Size());
        Description.Glyphs[Code] = {Source, Glyph.Offset + TPoint{0, Recipe.Baseline}, Glyph.Advance + Recipe.Tracking};
        Next.X = Source.Right();
        Bottom = std::max(Bottom, Source.Bottom());
    }

    TPixmap Sheet({SheetWidth, Bottom});
    for (const auto& [Code, Glyph] : Glyphs)
        Sheet.Paste(Glyph.Picture, Description.Glyphs[Code].Source.TopLeft());
    return {std::move(Sheet), std::move(Description)};
}

TFontRecipe ReadRecipe(pugi::xml_node Font)
{
    const auto Required = [Font](const char* Name) {
        if (!Font.attribute(Name))
            throw std::runtime_error(fmt::format("a font has no \"{}\"", Name));
        return Font.attribute(Name);
    };
    return {Required("typeface").value(),  Required("points").as_double(), Required("line").as_int(),
            Required("baseline").as_int(), Required("tracking").as_int(),  Required("outline").as_double()};
}

} // namespace

std::vector<TJob> PlanFonts(const TPath& ContentFolder)
{
    const TPath File = ContentFolder / "Fonts.xml";
    const std::string Inputs = ReadSource(File);
    const pugi::xml_document Fonts = ReadXml(File);

    std::vector<TJob> Jobs;
    for (const pugi::xml_node Font : Fonts.document_element().children("font")) {
        const std::string Name = Font.attribute("name").value();
        const TFontRecipe Recipe = Blaming(File, [&] { return ReadRecipe(Font); });
        Jobs.push_back({File, MediaArchive, Name + ".image", Inputs,
                        [Recipe] { return WriteImageRecord(TImageRecord::Single(MakeFont(Recipe).Sheet)); }});
        Jobs.push_back({File, MediaArchive, Name + ".xml", Inputs,
                        [Recipe] { return ToBytes(WriteFontDescription(MakeFont(Recipe).Description)); }});
    }
    return Jobs;
}

} // namespace Packer
