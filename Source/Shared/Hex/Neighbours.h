#pragma once

#include "Base/Point.h"

#include <array>

/// The six ways out of a cell, clockwise from the upper right.
namespace HexDirection {
constexpr int UpRight = 0;
constexpr int Right = 1;
constexpr int DownRight = 2;
constexpr int DownLeft = 3;
constexpr int Left = 4;
constexpr int UpLeft = 5;
constexpr int Count = 6;
} // namespace HexDirection

/// Odd rows lie half a cell to the right of even ones.
constexpr bool IsShiftedRow(int Row)
{
    return (Row & 1) != 0;
}

/// The step to each neighbour: first from an even row, then from an odd one.
inline constexpr TPoint NeighbourOffsets[2][HexDirection::Count] = {
    {{0, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}},
    {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {0, -1}},
};

/// The direction is taken modulo six. The result may lie outside any grid.
constexpr TPoint GetNeighbour(TPoint Cell, int Direction)
{
    return Cell + NeighbourOffsets[IsShiftedRow(Cell.Y)][Wrap(Direction, HexDirection::Count)];
}

/// All six neighbours, in direction order.
constexpr std::array<TPoint, HexDirection::Count> Neighbours(TPoint Cell)
{
    std::array<TPoint, HexDirection::Count> Result;
    for (int Direction = 0; Direction < HexDirection::Count; ++Direction)
        Result[Direction] = Cell + NeighbourOffsets[IsShiftedRow(Cell.Y)][Direction];
    return Result;
}

/// The fewest steps from one cell to another with nothing in the way.
constexpr int HexDistance(TPoint From, TPoint To)
{
    // Along slanted columns, which lean right by half a cell with every row.
    const int Down = To.Y - From.Y;
    const int Across = (To.X - (To.Y >> 1)) - (From.X - (From.Y >> 1));
    return std::max({Down, -Down, Across, -Across, Down + Across, -Down - Across});
}
