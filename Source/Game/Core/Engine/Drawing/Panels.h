#pragma once

#include "Game/Core/Engine/Engine.h"
#include "Game/Core/Engine/Level.h"

namespace Game {

/// The pale grey-blue that screens fade out of and into.
inline constexpr TColor LightCover = 0xFFC0C6CD;

/// Covers the screen as far as it has not faded in.
void DrawLightCover(TEngine& Engine, TLevel Shown);

struct TPanelColors {
    TGradient Fill;
    TGradient Pattern;
};

/// A gradient with the hatching that all panels share tiled over it.
void DrawPatternPanel(TEngine& Engine, const TBox& Box, const TPanelColors& Colors, float Alpha = 1);

/// A panel inside a line that shades from its top edge to its bottom edge.
struct TFramedColors {
    TPanelColors Panel;
    TGradient Edges;
};

void DrawFramedPanel(TEngine& Engine, const TBox& Box, const TFramedColors& Colors, float Alpha = 1);

/// The opacity, 0.85 to 1, of a panel that carries a description.
float PanelPulse(const TFrameState& Frame);

/// A line across the whole screen.
void DrawRule(TEngine& Engine, float Y, TColor Color, float Alpha = 1);

/// A panel across the whole screen with a line along its top and its bottom edge; 0 is no line.
struct TBandColors {
    TPanelColors Panel;
    TColor TopLine = 0;
    TColor BottomLine = 0;
};

void DrawBand(TEngine& Engine, float Top, float Height, const TBandColors& Colors, float Alpha = 1);

/// The same along the bottom edge of the screen, where the line under it would be out of sight, so
/// its bottom line lies on the last row.
void DrawBottomBand(TEngine& Engine, float Height, const TBandColors& Colors, float Alpha = 1);

/// The 48 pixels high band behind a headline that is centred at that height.
void DrawHeadlineBand(TEngine& Engine, float CentreY, const TBandColors& Colors);

/// The band that carries a combat's one-line notices.
inline constexpr TBandColors NoticeBand{{{0xC0878787, 0xC04C4C4C}, {0x10C9C9C9, 0x10989898}}, 0xC0878787, 0xC0151515};

/// Repeats a picture over the whole screen, in squares of `Side` pixels from the top left.
void TileScreen(TEngine& Engine, const TImage& Image, int Side, TColor Color, Blend Mode = Blend::Normal);

/// Darkens every other line of the screen; `Strength` is a grey level of 0..255.
void DrawScanlines(TEngine& Engine, int Strength);

} // namespace Game
