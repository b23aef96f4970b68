#include "Game/Core/Combat/Panels/SpellDrawing.h"

namespace Game {

TColor IconHaloColor(float Brightness)
{
    return LerpColors(0xFFDDC8A2, 0xFFF8F3EB, Brightness);
}

void DrawGreyedSpell(TEngine& Engine, int Icon, const TQuad& Quad, float Alpha)
{
    Engine.Canvas.Draw(Engine.Images.SpellIcons, Icon, Quad, Faded(White, 0.7f * Alpha), Blend::Shadow);
    Engine.Canvas.Draw(Engine.Images.SpellIcons, Icon, Quad, Faded(0xFFC0C0C0, 0.35f * Alpha));
}

std::vector<TMagicColor> CostliestColors(const TMagicCounts& Cost)
{
    int Highest = 1;
    for (const TMagicColor Color : MagicColors)
        Highest = std::max(Highest, Cost[Color]);

    std::vector<TMagicColor> Colors;
    for (const TMagicColor Color : MagicColors)
        if (Cost[Color] == Highest)
            Colors.push_back(Color);
    return Colors;
}

void DrawParchment(TEngine& Engine, const TBox& Box, float Alpha)
{
    constexpr TFramedColors Parchment{{{0xE0E3D0AF, 0xE0C9A667}, {0x30FFFFFF, 0x20FFFFFF}}, {0x80FBF9F5, 0x80C8AC77}};
    DrawFramedPanel(Engine, Box, Parchment, Alpha);

    const TBox Rim{Box.TopLeft - TVec2(1, 1), Box.Size + TVec2(2, 2)};
    Engine.Canvas.Outline(Rim, Faded(TGradient{0xE0E3D0AF, 0xE0C0954A}, Alpha));
    Engine.Canvas.Line(Rim.TopLeft + TVec2(0, Rim.Size.Y), Rim.BottomRight(), Faded(0xE0735728, Alpha));
}

void DrawInlay(TEngine& Engine, const TBox& Box, float Alpha)
{
    Engine.Canvas.Fill(Box, Faded(TGradient{0xE0261A0E, 0xE04A3620}, Alpha));
    Engine.Canvas.Outline(Box, Faded(TGradient{0xFF735728, 0xFFC0954A}, Alpha));
}

bool TDescriptionArea::Fits(const TGameFonts& Fonts, std::string_view Text) const
{
    return (Fonts.*Font).HeightInBox(Text, Size.X, {.LineSpacing = LineSpacing}) <= Size.Y;
}

void TDescriptionArea::Draw(TEngine& Engine, std::string_view Text, TVec2 TopLeft, TGradient Colors, float Alpha) const
{
    // The letters' outlines reach a little beyond the room that they take.
    constexpr TVec2 Overhang{4, 4};
    const TClipScope Clip(Engine.Canvas, {TopLeft - Overhang, Size + Overhang * 2});
    (Engine.Fonts.*Font).DrawInBox(Engine.Canvas, Text, {TopLeft, Size}, Colors, Alpha, {.LineSpacing = LineSpacing});
}

} // namespace Game
