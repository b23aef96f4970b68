#pragma once

#include "Base/Bytes.h"
#include "Base/Rect.h"

#include <map>
#include <optional>
#include <string>

struct TGlyph {
    /// Its picture on the font's sheet.
    TRect Source;

    /// From the pen, which moves along the top of the line, to the picture's top left corner.
    TPoint Offset;

    /// How far the pen moves on, before the font's kerning is added.
    int Advance = 0;

    friend bool operator==(const TGlyph&, const TGlyph&) = default;
};

/// Where a bitmap font's characters are on its image. Stored as
/// `<font height=""><glyph code="" x="" y="" width="" height="" left="" top="" advance=""/>...</font>`.
struct TFontDescription {
    int LineHeight = 0;
    std::map<char32_t, TGlyph> Glyphs;

    friend bool operator==(const TFontDescription&, const TFontDescription&) = default;
};

std::string WriteFontDescription(const TFontDescription& Description);
std::optional<TFontDescription> ReadFontDescription(TByteView Xml);
