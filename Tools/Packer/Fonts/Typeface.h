#pragma once

#include "Framework/Pixmap.h"

#include <cairo.h>
#include <memory>
#include <optional>
#include <string>

namespace Packer {

struct TDrawnGlyph {
    TPixmap Picture;

    /// From the pen on the baseline to the picture's top left corner.
    TPoint Offset;
    int Advance = 0;
};

/// An installed typeface at one size, which draws white glyphs with a thin dark outline.
class TTypeface {
public:
    /// The name is a Fontconfig one, such as "Cabin:bold:italic". Throws when that family is not installed.
    TTypeface(const std::string& Name, double PixelSize, double OutlineOpacity);

    /// Nothing for a character that the typeface lacks.
    std::optional<TDrawnGlyph> Draw(char32_t Code) const;

private:
    TPixmap Coverage(cairo_glyph_t Glyph, const TRect& Box) const;

    std::shared_ptr<cairo_scaled_font_t> Font;
    double OutlineOpacity;
};

} // namespace Packer
