#pragma once

#include "Game/Core/Engine/Engine.h"
#include "Shared/Maps/ColorTypes.h"

// Small pieces that many screens draw the same way.

namespace Game {

/// Stands for a spell that costs nothing, wherever spells are shown.
inline constexpr TColor FreeSpellColor = 0xFF7C44FF;

/// Where the shadow of a box falls: one pixel up and left, and three larger.
constexpr TBox DropShadowBox(const TBox& Box)
{
    return {Box.TopLeft - TVec2(1, 1), Box.Size + TVec2(3, 3)};
}

void DrawShadow(TEngine& Engine, const TImage& Image, int Pattern, const TBox& Box, float Alpha);

/// A picture over its shadow, which has half its alpha.
void DrawShadowed(TEngine& Engine, const TImage& Image, int Pattern, const TBox& Box, float Alpha,
                  TColor Color = White);

/// A ring of light: clear in the middle, the full colour towards the rim, and soft at its very edge.
void DrawHalo(TEngine& Engine, TVec2 Centre, float Radius, TColor Color, float Alpha);

/// The soft dark disc behind a round icon that is `Size` wide.
void DrawRoundShadow(TEngine& Engine, TVec2 Centre, float Size, float Alpha);

/// The picture of the world, turning slowly. It grows with the screen; `Scale` 1 is 512 pixels at 800 x 600.
void DrawTurningWorld(TEngine& Engine, TVec2 Centre, float Scale, float Alpha);

inline constexpr float StandingPortraitSide = 192;

/// A wizard's large portrait over its shadow. `Scale` 1 is the full size.
void DrawStandingPortrait(TEngine& Engine, int Icon, TVec2 BottomLeft, float Scale, float Alpha);

/// The opacity, 0.7 to 1, of an icon that breathes. Different keys put neighbours out of step.
float Breathe(const TFrameState& Frame, int Key, float Rate);

/// A light and a dark shade of a wizard's or a team's colour, mixed with white and black in 1/256ths.
TGradient ShadesOf(TCellColor Color, int Lighten = 192, int Darken = 64);

/// The text, or as much of it as fits the width followed by "...". At least `Keep` characters stay.
std::string Shortened(std::string_view Text, const TFont& Font, float Width, int Keep, float Scale = 1);

} // namespace Game
