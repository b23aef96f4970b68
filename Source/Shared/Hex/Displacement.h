#pragma once

#include "Shared/Hex/Grid.h"

#include <optional>

/// The editors' commands that move a whole map inside its grid, or fit the grid to the map.
enum class TDisplaceCommand {
    MoveCellsUpLeft,
    MoveCellsUp,
    MoveCellsUpRight,
    MoveCellsLeft,
    MoveCellsRight,
    MoveCellsDownLeft,
    MoveCellsDown,
    MoveCellsDownRight,
    CenterMap,
    GrowMap,
    ShrinkMapToFit,
};

/// A rigid move of everything on a hexagonal grid into a grid of some size. Shapes are kept, so a move
/// by an odd number of rows takes odd rows one column further than even ones.
struct TDisplacement {
    TPoint Offset; ///< How far the cells of even rows move.
    TPoint NewSize;

    /// Where the cell at that position ends up, which may be outside the new grid.
    TPoint Target(TPoint Pos) const;

    /// The position whose cell ends up here, which may be outside the old grid.
    TPoint Source(TPoint Pos) const;

    /// The displaced grid. `Vacant(Pos)` supplies the positions into which no cell moves.
    template <class TCell, class TVacant>
    TGrid<TCell> Apply(const TGrid<TCell>& Cells, TVacant Vacant) const
    {
        TGrid<TCell> Result(NewSize);
        for (const TPoint Pos : Result.Positions()) {
            const TCell* Moved = Cells.Find(Source(Pos));
            Result[Pos] = Moved ? *Moved : Vacant(Pos);
        }
        return Result;
    }

    /// The same for what is kept beside the cells: a position into which no cell moves keeps what it
    /// had, and one that is new to the grid takes `Fresh(Pos)`.
    template <class TCell, class TFresh>
    TGrid<TCell> ApplyOver(const TGrid<TCell>& Cells, TFresh Fresh) const
    {
        return Apply(Cells, [&](TPoint Pos) {
            const TCell* Kept = Cells.Find(Pos);
            return Kept ? *Kept : Fresh(Pos);
        });
    }
};

/// The smallest range that holds every cell for which `IsContent` is true; nothing when there is none.
template <class TCell, class TPredicate>
std::optional<TCellRange> BoundingBox(const TGrid<TCell>& Cells, TPredicate IsContent)
{
    std::optional<TCellRange> Box;
    for (const TPoint Pos : Cells.Positions()) {
        if (!IsContent(Cells[Pos]))
            continue;
        if (!Box)
            Box = TCellRange{Pos, Pos};
        Box->First.X = std::min(Box->First.X, Pos.X);
        Box->Last = {std::max(Box->Last.X, Pos.X), Pos.Y};
    }
    return Box;
}

/// What the command does to a grid of that size whose content has that bounding box.
/// Centring and shrinking leave a grid without content as it is.
TDisplacement PlanDisplacement(TDisplaceCommand Command, TPoint GridSize, std::optional<TCellRange> Content);
