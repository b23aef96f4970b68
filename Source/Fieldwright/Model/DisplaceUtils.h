#pragma once

#include "Fieldwright/Model/GameMap.h"
#include "Shared/Hex/Displacement.h"

namespace Fieldwright {

/// The smallest range that holds every present cell; nothing for an empty map.
std::optional<TCellRange> MapBoundingBox(const TGameMap& Map);

// Both return the move they made, for whatever is kept beside the cells.

/// Moves cells and origins together. What is pushed off the grid is lost: cells at once, origins at the next save.
TDisplacement DisplaceMap(TGameMap& Map, TDisplaceCommand Command);

/// Cuts or extends the grid at the right and at the bottom.
TDisplacement ResizeMap(TGameMap& Map, TPoint NewSize);

} // namespace Fieldwright
