#include "Game/Core/Engine/Drawing/Ornaments.h"

#include "Base/Text.h"

namespace Game {

void DrawShadow(TEngine& Engine, const TImage& Image, int Pattern, const TBox& Box, float Alpha)
{
    Engine.Canvas.Draw(Image, Pattern, Box, Faded(White, Alpha), Blend::Shadow);
}

void DrawShadowed(TEngine& Engine, const TImage& Image, int Pattern, const TBox& Box, float Alpha, TColor Color)
{
    DrawShadow(Engine, Image, Pattern, DropShadowBox(Box), Alpha / 2);
    Engine.Canvas.Draw(Image, Pattern, Box, Faded(Color, Alpha));
}

void DrawHalo(TEngine& Engine, TVec2 Centre, float Radius, TColor Color, float Alpha)
{
    const float Brightest = 0.6f * Radius;
    const TColor Clear = WithAlpha(Color, 0);
    Engine.Canvas.FillDisc(Centre, Brightest, Clear, Faded(Color, Alpha));
    Engine.Canvas.FillRing(Centre, Brightest, Radius, Faded(Color, Alpha), Clear);
}

void DrawRoundShadow(TEngine& Engine, TVec2 Centre, float Size, float Alpha)
{
    const float Radius = Size / 2 + 4;
    const TColor Dark = Faded(0xA0000000, Alpha);
    Engine.Canvas.FillDisc(Centre, Radius - 2, Dark, Faded(0x30000000, Alpha));
    Engine.Canvas.FillRing(Centre, Radius - 2, Radius + 8, Dark, 0);
}

void DrawTurningWorld(TEngine& Engine, TVec2 Centre, float Scale, float Alpha)
{
    const TQuad Square = TQuad::Around(Centre, 512 * Scale * Engine.Frame.PictureScale());
    Engine.Canvas.Draw(Engine.Images.MiravelWorld, 0, Square.Rotated(Engine.Frame.FrameCounter * 0.000371f),
                       Faded(White, Alpha));
}

void DrawStandingPortrait(TEngine& Engine, int Icon, TVec2 BottomLeft, float Scale, float Alpha)
{
    const float Side = StandingPortraitSide * Scale;
    const TBox Box{BottomLeft.X, BottomLeft.Y - Side, Side, Side};
    DrawShadow(Engine, Engine.Images.MagicPeople, Icon, {Box.TopLeft - TVec2(2, 1), Box.Size + TVec2(8, 4)}, Alpha / 4);
    Engine.Canvas.Draw(Engine.Images.MagicPeople, Icon, Box, Faded(White, Alpha));
}

float Breathe(const TFrameState& Frame, int Key, float Rate)
{
    return 0.7f + 0.3f * EasePulse((Key * 331 + Frame.FrameCounter) * Rate);
}

TGradient ShadesOf(TCellColor Color, int Lighten, int Darken)
{
    if (!IsCellColor(Color))
        return {0xFFE5E3D6, 0xFF96774E};
    return {MixColors(TerritoryColor(Color), White, Lighten), MixColors(TerritoryColor(Color), Black, Darken)};
}

std::string Shortened(std::string_view Text, const TFont& Font, float Width, int Keep, float Scale)
{
    std::u32string Characters = ToUtf32(Text);
    if (CountOf(Characters) <= Keep || Font.Width(Text, Scale) <= Width)
        return std::string(Text);
    while (CountOf(Characters) > Keep && Font.Width(ToUtf8(Characters) + "...", Scale) > Width)
        Characters.pop_back();
    return std::string(Trim(ToUtf8(Characters))) + "...";
}

} // namespace Game
