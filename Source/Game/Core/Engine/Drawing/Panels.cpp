#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

void DrawLightCover(TEngine& Engine, TLevel Shown)
{
    if (!Shown.IsFull())
        Engine.Canvas.Fill(Engine.Frame.Screen(), Faded(LightCover, 1 - Shown.Eased()));
}

void DrawPatternPanel(TEngine& Engine, const TBox& Box, const TPanelColors& Colors, float Alpha)
{
    constexpr float Tile = 32;
    if (Alpha <= 0)
        return;
    Engine.Canvas.Fill(Box, Faded(Colors.Fill, Alpha));

    const TGradient Pattern = Faded(Colors.Pattern, Alpha);
    const auto TintAt = [&](float Y) {
        return LerpColors(Pattern.Top, Pattern.Bottom, std::min(Y / Box.Size.Y, 1.0f));
    };
    for (int Row = 0; Row < Ceil(Box.Size.Y / Tile); ++Row) {
        const TGradient Tint{TintAt(Row * Tile), TintAt((Row + 1) * Tile)};
        for (int Column = 0; Column < Ceil(Box.Size.X / Tile); ++Column) {
            const TVec2 Offset = TVec2(Column, Row) * Tile;
            const TVec2 Size(std::min(Tile, Box.Size.X - Offset.X), std::min(Tile, Box.Size.Y - Offset.Y));
            Engine.Canvas.DrawPart(Engine.Images.DiagLine, {{}, Size}, {Box.TopLeft + Offset, Size}, Tint);
        }
    }
}

void DrawFramedPanel(TEngine& Engine, const TBox& Box, const TFramedColors& Colors, float Alpha)
{
    DrawPatternPanel(Engine, Box, Colors.Panel, Alpha);
    Engine.Canvas.Outline(Box, Faded(Colors.Edges, Alpha));
}

float PanelPulse(const TFrameState& Frame)
{
    return 0.85f + 0.15f * EasePulse(Frame.FrameCounter * 0.01f + Pi / 4);
}

void DrawRule(TEngine& Engine, float Y, TColor Color, float Alpha)
{
    Engine.Canvas.Line({0, Y}, {Engine.Frame.Width(), Y}, Faded(Color, Alpha));
}

void DrawBand(TEngine& Engine, float Top, float Height, const TBandColors& Colors, float Alpha)
{
    DrawPatternPanel(Engine, {0, Top, Engine.Frame.Width(), Height}, Colors.Panel, Alpha);
    DrawRule(Engine, Top, Colors.TopLine, Alpha);
    DrawRule(Engine, Top + Height, Colors.BottomLine, Alpha);
}

void DrawBottomBand(TEngine& Engine, float Height, const TBandColors& Colors, float Alpha)
{
    const float Bottom = Engine.Frame.Height();
    DrawBand(Engine, Bottom - Height, Height, {.Panel = Colors.Panel, .TopLine = Colors.TopLine}, Alpha);
    DrawRule(Engine, Bottom - 1, Colors.BottomLine, Alpha);
}

void DrawHeadlineBand(TEngine& Engine, float CentreY, const TBandColors& Colors)
{
    DrawBand(Engine, CentreY - 24, 48, {.Panel = Colors.Panel, .BottomLine = Colors.BottomLine});
    DrawRule(Engine, CentreY - 25, Colors.TopLine);
}

void TileScreen(TEngine& Engine, const TImage& Image, int Side, TColor Color, Blend Mode)
{
    for (int Top = 0; Top < Engine.Frame.Height(); Top += Side)
        for (int Left = 0; Left < Engine.Frame.Width(); Left += Side)
            Engine.Canvas.Draw(Image, 0, TRect{Left, Top, Side, Side}, Color, Mode);
}

void DrawScanlines(TEngine& Engine, int Strength)
{
    TileScreen(Engine, Engine.Images.Scanline, 64, MakeColor(Strength, Strength, Strength), Blend::InverseMultiply);
}

} // namespace Game
