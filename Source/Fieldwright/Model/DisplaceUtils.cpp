#include "Fieldwright/Model/DisplaceUtils.h"

namespace Fieldwright {

namespace {

/// What is left at a position into which no cell moves.
TMapCell VacatedCell(TGameMap& Map, TDisplaceCommand Command, TPoint Pos)
{
    if (Command == TDisplaceCommand::GrowMap || Command == TDisplaceCommand::CenterMap)
        return Map.NewAbsentCell();

    TMapCell Cell = Map.Cells[Pos];
    Cell.Present = false;
    return Cell;
}

} // namespace

std::optional<TCellRange> MapBoundingBox(const TGameMap& Map)
{
    return BoundingBox(Map.Cells, [](const TMapCell& Cell) { return Cell.Present; });
}

TDisplacement DisplaceMap(TGameMap& Map, TDisplaceCommand Command)
{
    const TDisplacement Move = PlanDisplacement(Command, Map.Cells.Size(), MapBoundingBox(Map));
    Map.Cells = Move.Apply(Map.Cells, [&](TPoint Pos) { return VacatedCell(Map, Command, Pos); });
    for (TMapOrigin& Origin : Map.Origins)
        if (Origin.Pos.X != NoCoordinate && Origin.Pos.Y != NoCoordinate)
            Origin.Pos = Move.Target(Origin.Pos);
    return Move;
}

TDisplacement ResizeMap(TGameMap& Map, TPoint NewSize)
{
    const TDisplacement Move{{0, 0}, NewSize};
    Map.Cells = Move.Apply(Map.Cells, [&](TPoint) { return Map.NewAbsentCell(); });
    return Move;
}

} // namespace Fieldwright
