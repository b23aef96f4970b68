#pragma once

#include "Game/Core/Rules/Combat.h"

namespace Soak {

/// Every spell at a small price, and a handful of wizards who between them have every ability.
Game::TRuleBook MakeSampleBook(const TKeyCodes& KeyCodes);

/// Evenly mixed colours with origins on cells of their own. `Clutter` is the share of the cells that
/// become holes, walls, artifacts and large slots.
TCombatMap MakeRandomMap(TRandom& Random, TPoint Size, int Origins, float Clutter);

/// Loads the map and seats a player of each level on it, with a random wizard who knows every spell.
void SetUpCombat(Game::TCombat& Combat, TCombatMap Map, const std::vector<int>& Levels);

/// Anything from 1 x 1 to 64 x 64 and from one player to twelve: any levels, teams, pawns and modes.
void SetUpRandomCombat(Game::TCombat& Combat);

} // namespace Soak
