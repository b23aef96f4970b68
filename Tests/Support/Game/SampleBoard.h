#pragma once

#include "Shared/Maps/CombatMap.h"

namespace Game {

/// A full rectangle of cells in random colours, the same every time, with nothing on them.
TCombatMap SampleBoard(TPoint Size, const std::vector<TPoint>& Origins);

/// Lays a filled large slot over a cell and its neighbours.
void PlaceSlot(TCombatMap& Map, TPoint Centre, TSlotContent Content, TCellColor Color);

} // namespace Game
