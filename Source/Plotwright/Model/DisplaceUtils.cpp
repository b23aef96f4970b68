#include "Plotwright/Model/DisplaceUtils.h"

namespace Plotwright {

namespace {

std::optional<TCellRange> PathBounds(const TScenario& Map)
{
    return BoundingBox(Map.Cells, [](const TScenarioCell& Cell) { return Cell.Present; });
}

TDisplacement MoveCells(TScenario& Map, const TDisplacement& Move)
{
    Map.Cells = Move.Apply(Map.Cells, [](TPoint) { return TScenarioCell{}; });
    return Move;
}

} // namespace

TDisplacement DisplaceMinimap(TScenario& Map, TDisplaceCommand Command)
{
    return MoveCells(Map, PlanDisplacement(Command, Map.Cells.Size(), PathBounds(Map)));
}

TDisplacement ResizeMinimap(TScenario& Map, TPoint NewSize)
{
    return MoveCells(Map, {.Offset = {0, 0}, .NewSize = NewSize});
}

} // namespace Plotwright
