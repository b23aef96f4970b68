#pragma once

#include "Base/Color.h"

/// The colours in which spells ripple out from the cells they touch.
namespace Game::Cascade {
constexpr TColor Explosive = 0xFFFF8080;
constexpr TColor Fertility = 0xFFB1FF00;
constexpr TColor Transmute = 0xFF9ED5FF;
constexpr TColor Colormelt = 0xFF9634FF;
constexpr TColor Bombsfree = 0xFF88E27F;
constexpr TColor Bombwrack = 0xFFFF9746;
constexpr TColor Unlock = 0xFFA8FF21;
constexpr TColor Abundance = 0xFF70CC8B;
constexpr TColor Colorflood = Abundance;
constexpr TColor GiveKey = 0xFFA3FF00;
} // namespace Game::Cascade
