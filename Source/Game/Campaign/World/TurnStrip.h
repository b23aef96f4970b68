#pragma once

#include "Game/Core/Engine/Engine.h"

// The strip along the bottom of the world map, which the dice and the action menus take turns to fill.

namespace Game {

struct TWizard;

enum class TStripState { Hidden, Appearing, Shown, Hiding };

/// The size of a dice marker or a button that has grown and is left alone.
inline constexpr float TurnIconSize = 48;

inline constexpr TColor TurnDiscColor = 0x80DFE4EA;

/// The band and the wizard that stands on it, risen by a fraction of 0..1.
void DrawTurnStrip(TEngine& Engine, const TWizard& Wizard, float Risen);

/// Where the portrait of `DrawTurnStrip` ends on the right.
float TurnPortraitRight(const TWizard& Wizard, float Risen);

float TurnDiscRadius(float IconSize, float Risen);

/// The halo and the soft shadow behind a marker or a button.
void DrawTurnDisc(TEngine& Engine, TVec2 Centre, float Radius, float IconSize, TColor Color, float Alpha);

} // namespace Game
