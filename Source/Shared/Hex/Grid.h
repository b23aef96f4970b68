#pragma once

#include "Shared/Hex/CellRange.h"
#include "Shared/Hex/Neighbours.h"

#include <cassert>
#include <cstddef>
#include <vector>

/// One value for every position of a rectangular grid, stored and iterated row by row.
template <class TCell>
class TGrid {
public:
    TGrid() = default;

    explicit TGrid(TPoint Size, const TCell& Initial = TCell{})
        : Extent(Size), Cells(static_cast<std::size_t>(Size.X) * static_cast<std::size_t>(Size.Y), Initial)
    {
        assert(Size.X >= 0 && Size.Y >= 0);
    }

    TPoint Size() const { return Extent; }
    int Width() const { return Extent.X; }
    int Height() const { return Extent.Y; }
    TCellRange Positions() const { return TCellRange::OfSize(Extent); }

    bool Contains(TPoint Pos) const { return Pos.X >= 0 && Pos.Y >= 0 && Pos.X < Extent.X && Pos.Y < Extent.Y; }

    /// Null outside the grid.
    TCell* Find(TPoint Pos) { return Contains(Pos) ? &Cells[IndexOf(Pos)] : nullptr; }
    const TCell* Find(TPoint Pos) const { return Contains(Pos) ? &Cells[IndexOf(Pos)] : nullptr; }

    TCell& operator[](TPoint Pos) { return Cells[IndexOf(Pos)]; }
    const TCell& operator[](TPoint Pos) const { return Cells[IndexOf(Pos)]; }

    std::size_t IndexOf(TPoint Pos) const
    {
        assert(Contains(Pos));
        return static_cast<std::size_t>(Pos.Y) * static_cast<std::size_t>(Extent.X) + static_cast<std::size_t>(Pos.X);
    }

    auto begin() { return Cells.begin(); }
    auto end() { return Cells.end(); }
    auto begin() const { return Cells.begin(); }
    auto end() const { return Cells.end(); }

    bool operator==(const TGrid&) const = default;

private:
    TPoint Extent{0, 0};
    std::vector<TCell> Cells;
};
