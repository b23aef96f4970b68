#include "Packer/Fonts/Typeface.h"

#include "Base/Text.h"

#include <cairo-ft.h>
#include <stdexcept>

namespace Packer {
namespace {

/// Around a glyph: one pixel of outline, and one clear pixel so that a scaled glyph has a soft edge.
constexpr int Margin = 2;

using TPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::string FamilyOf(const TPattern& Pattern)
{
    FcChar8* Family = nullptr;
    const bool Found = Pattern && FcPatternGetString(Pattern.get(), FC_FAMILY, 0, &Family) == FcResultMatch;
    return Found ? reinterpret_cast<const char*>(Family) : "";
}

/// Only the file is passed on, so that the desktop's own hinting settings cannot change the glyphs.
TPattern FindFontFile(const std::string& Name)
{
    const TPattern Wanted(FcNameParse(reinterpret_cast<const FcChar8*>(Name.c_str())), FcPatternDestroy);
    if (!Wanted)
        throw std::runtime_error("\"" + Name + "\" is not the name of a typeface");
    FcDefaultSubstitute(Wanted.get());

    FcResult Result{};
    const TPattern Best(FcFontMatch(nullptr, Wanted.get(), &Result), FcPatternDestroy);
    FcChar8* File = nullptr;
    if (FamilyOf(Best) != FamilyOf(Wanted) || FcPatternGetString(Best.get(), FC_FILE, 0, &File) != FcResultMatch)
        throw std::runtime_error("the typeface \"" + Name + "\" is not installed");
    return {FcPatternBuild(nullptr, FC_FILE, FcTypeString, File, nullptr), FcPatternDestroy};
}

cairo_scaled_font_t* OpenFont(const std::string& Name, double PixelSize)
{
    cairo_font_face_t* Face = cairo_ft_font_face_create_for_pattern(FindFontFile(Name).get());
    cairo_font_options_t* Options = cairo_font_options_create();
    cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_ON);

    const cairo_matrix_t Scale{.xx = PixelSize, .yy = PixelSize};
    const cairo_matrix_t Identity{.xx = 1, .yy = 1};
    cairo_scaled_font_t* Font = cairo_scaled_font_create(Face, &Scale, &Identity, Options);
    cairo_font_options_destroy(Options);
    cairo_font_face_destroy(Face);
    return Font;
}

/// How far the glyph, grown by a pixel on every side, covers a place.
double GrownCoverage(const TPixmap& Coverage, TPoint At)
{
    constexpr double CornerShare = 0.6;
    double Most = 0;
    for (int Y = -1; Y <= 1; ++Y) {
        for (int X = -1; X <= 1; ++X) {
            if (const TPoint Near = At + TPoint{X, Y}; Coverage.Bounds().Contains(Near))
                Most = std::max(Most, AlphaOf(Coverage[Near]) / 255.0 * (X != 0 && Y != 0 ? CornerShare : 1));
        }
    }
    return Most;
}

TPixmap Outlined(const TPixmap& Coverage, double OutlineOpacity)
{
    // Light strokes on a dark outline look thinner than they are; this gives their edges some weight back.
    constexpr double InkGamma = 0.8;

    TPixmap Picture(Coverage.Size());
    for (int Y = 0; Y < Picture.Size().Y; ++Y) {
        for (int X = 0; X < Picture.Size().X; ++X) {
            const double Ink = std::pow(AlphaOf(Coverage[{X, Y}]) / 255.0, InkGamma);
            const double Opacity = Ink + (1 - Ink) * GrownCoverage(Coverage, {X, Y}) * OutlineOpacity;
            const int Grey = Opacity > 0 ? Round(255 * Ink / Opacity) : 0;
            Picture[{X, Y}] = MakeColor(Grey, Grey, Grey, Round(255 * Opacity));
        }
    }
    return Picture;
}

} // namespace

TTypeface::TTypeface(const std::string& Name, double PixelSize, double OutlineOpacity)
    : Font(OpenFont(Name, PixelSize), cairo_scaled_font_destroy), OutlineOpacity(OutlineOpacity)
{}

std::optional<TDrawnGlyph> TTypeface::Draw(char32_t Code) const
{
    const std::string Text = ToUtf8(std::u32string(1, Code));
    cairo_glyph_t Glyph{};
    cairo_glyph_t* Glyphs = &Glyph;
    int Count = 1;
    cairo_scaled_font_text_to_glyphs(Font.get(), 0, 0, Text.c_str(), -1, &Glyphs, &Count, nullptr, nullptr, nullptr);
    if (Glyph.index == 0)
        return std::nullopt;

    cairo_text_extents_t Ink{};
    cairo_scaled_font_glyph_extents(Font.get(), &Glyph, 1, &Ink);
    const TRect Box{Round(Ink.x_bearing) - Margin, Round(Ink.y_bearing) - Margin, Round(Ink.width) + 2 * Margin,
                    Round(Ink.height) + 2 * Margin};
    return TDrawnGlyph{Outlined(Coverage(Glyph, Box), OutlineOpacity), Box.TopLeft(), Round(Ink.x_advance)};
}

TPixmap TTypeface::Coverage(cairo_glyph_t Glyph, const TRect& Box) const
{
    TPixmap Picture(Box.Size());
    cairo_surface_t* Surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Picture.Row(0)), CAIRO_FORMAT_ARGB32,
                                            Box.Width, Box.Height, Box.Width * sizeof(TColor));
    cairo_t* Context = cairo_create(Surface);
    cairo_set_scaled_font(Context, Font.get());
    Glyph.x = -Box.Left;
    Glyph.y = -Box.Top;
    cairo_show_glyphs(Context, &Glyph, 1);
    cairo_destroy(Context);
    cairo_surface_destroy(Surface);
    return Picture;
}

} // namespace Packer

/// Fontconfig never frees a few blocks of its configuration, which the leak sanitizer would count against us.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}
