#include "Framework/FontDescription.h"

#include "Framework/ImageRecord.h"
#include "Shared/Text/XmlTree.h"

#include <fmt/core.h>

namespace {

TGlyph ReadGlyph(const TXmlNode& Node)
{
    const auto Pixels = [&](std::string_view Attribute) {
        return std::clamp(Node.Integer(Attribute, 0), -TImageRecord::MaxSheetSide, TImageRecord::MaxSheetSide);
    };
    return {.Source = {Pixels("x"), Pixels("y"), Pixels("width"), Pixels("height")},
            .Offset = {Pixels("left"), Pixels("top")},
            .Advance = Pixels("advance")};
}

} // namespace

std::string WriteFontDescription(const TFontDescription& Description)
{
    std::string Xml = fmt::format("<font height=\"{}\">\n", Description.LineHeight);
    for (const auto& [Code, Glyph] : Description.Glyphs) {
        const TRect& Source = Glyph.Source;
        Xml +=
            fmt::format(R"(  <glyph code="{}" x="{}" y="{}" width="{}" height="{}" left="{}" top="{}" advance="{}"/>)",
                        static_cast<int>(Code), Source.Left, Source.Top, Source.Width, Source.Height, Glyph.Offset.X,
                        Glyph.Offset.Y, Glyph.Advance);
        Xml += '\n';
    }
    return Xml + "</font>\n";
}

std::optional<TFontDescription> ReadFontDescription(TByteView Xml)
{
    const std::optional<TXmlNode> Root = ParseXml(Xml);
    if (!Root || Root->Name != "font")
        return std::nullopt;
    TFontDescription Description{Root->Integer("height", 0)};
    for (const TXmlNode& Node : Root->Children) {
        const int Code = Node.Integer("code", -1);
        if (Node.Name == "glyph" && Code >= 0)
            Description.Glyphs[Code] = ReadGlyph(Node);
    }
    if (Description.LineHeight < 1 || Description.Glyphs.empty())
        return std::nullopt;
    return Description;
}
