#pragma once

#include "Framework/Canvas.h"
#include "Framework/FontDescription.h"
#include "Framework/FontStyles.h"

/// Distances in pixels at scale 1.
struct TFontSpacing {
    /// Added between any two characters.
    float Kerning = 0;
    float Whitespace = 4;

    /// Added between the lines of a paragraph.
    float LineSpacing = 0;
};

/// A character laid out on a line whose top left corner is (0, 0).
struct TPlacedGlyph {
    /// The room that it takes, as high as the line.
    TBox Cell;

    /// Its picture on the font's image, empty for a blank, and where that picture goes.
    TRect Source;
    TBox Picture;

    /// The colours that a tag gave it.
    std::optional<TGradient> Style;
};

/// How a text is set in a box. The indent and the gap are in screen pixels, whatever the scale.
struct TParagraphStyle {
    float Indent = 0;
    float Gap = 0;
    float Scale = 1;

    /// In place of the font's own.
    std::optional<float> LineSpacing;
};

/// A bitmap font. It never changes and is cheap to copy; a default font draws nothing.
/// Texts are UTF-8 and may hold the tags of the font's styles.
class TFont {
public:
    TFont() : TFont({}, {}) {}
    TFont(TImage Image, TFontDescription Description, TFontSpacing Spacing = {}, TFontStyles Styles = {});

    bool IsLoaded() const { return Sheet.IsLoaded(); }
    const TImage& Image() const { return Sheet; }

    /// The same font showing tags as they stand, for text that is being typed.
    TFont WithoutStyles() const;

    float LineHeight(float Scale = 1) const { return static_cast<float>(Description->LineHeight) * Scale; }
    float Width(std::string_view Text, float Scale = 1) const;
    TVec2 Extent(std::string_view Text, float Scale = 1) const { return {Width(Text, Scale), LineHeight(Scale)}; }

    /// One entry for each character of a line, blanks included and tags left out.
    std::vector<TPlacedGlyph> Layout(std::string_view Text, float Scale = 1) const;

    /// One line. At scale 1 it is moved to whole pixels, so that it stays sharp.
    void Draw(TCanvas& Canvas, std::string_view Text, TVec2 TopLeft, TGradient Colors, float Opacity = 1,
              float Scale = 1) const;
    void DrawCentred(TCanvas& Canvas, std::string_view Text, TVec2 Centre, TGradient Colors, float Opacity = 1,
                     float Scale = 1) const;

    /// One line, with the point `Alignment` of its extent at `Anchor`: {1, 0.5} is the middle of its right end.
    void DrawAligned(TCanvas& Canvas, std::string_view Text, TVec2 Anchor, TVec2 Alignment, TGradient Colors,
                     float Opacity = 1, float Scale = 1) const;

    /// Wraps at words and spreads each full line over the box's width; a line feed starts a paragraph.
    /// What is too long runs on below the box.
    void DrawInBox(TCanvas& Canvas, std::string_view Text, const TBox& Box, TGradient Colors, float Opacity = 1,
                   const TParagraphStyle& Style = {}) const;

    /// How high `DrawInBox` sets the text in a box of that width.
    float HeightInBox(std::string_view Text, float BoxWidth, const TParagraphStyle& Style = {}) const;

private:
    struct TWord;

    std::vector<TPlacedGlyph> Place(std::span<const TStyledChar> Characters, float Scale) const;
    std::vector<TWord> SplitIntoWords(std::span<const TStyledChar> Paragraph, float Scale) const;
    std::vector<TWord> SetInBox(std::string_view Text, float BoxWidth, const TParagraphStyle& Style) const;
    void DrawGlyphs(TCanvas& Canvas, std::span<const TPlacedGlyph> Glyphs, TVec2 TopLeft, TGradient Colors,
                    float Opacity, float Scale) const;
    const TGlyph* FindGlyph(char32_t Code) const;

    TImage Sheet;
    std::shared_ptr<const TFontDescription> Description;
    TFontSpacing Spacing;
    std::shared_ptr<const TFontStyles> Styles;
};
