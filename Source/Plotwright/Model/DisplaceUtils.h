#pragma once

#include "Shared/Hex/Displacement.h"
#include "Shared/Maps/Scenario.h"

namespace Plotwright {

// Both return the move they made, for whatever is kept beside the cells.

/// Moves, centres, grows or crops the world map. Paths that leave the grid are lost.
TDisplacement DisplaceMinimap(TScenario& Map, TDisplaceCommand Command);

/// The cells that both sizes hold keep their places.
TDisplacement ResizeMinimap(TScenario& Map, TPoint NewSize);

} // namespace Plotwright
