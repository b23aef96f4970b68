#pragma once

#include "Game/Campaign/Rules/MiniPlayers.h"

namespace Game {

/// Marks every cell of the regions in which pawns stand; a pawn outside any region marks its own cell.
void MarkOccupiedRegions(TGameMinimap& Map, const TMiniPlayers& Players);

/// One tick's worth of lighting the marked cells up and dimming the others.
void UpdateMarkLevels(TGameMinimap& Map);

} // namespace Game
