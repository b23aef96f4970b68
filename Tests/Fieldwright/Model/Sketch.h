#pragma once

#include "Fieldwright/Model/GameMap.h"

#include <string>

/// The map as rows of one character a cell, joined by blanks: "." a hole, "w" a wall, "#" a solid wall,
/// "O" and "o" a large slot, "!" an artifact, "*" a gem, "a".. a floor, otherwise the colour's number.
inline std::string Sketch(const TCombatMap& Map)
{
    const auto Symbol = [](const TMapCell& Cell) -> int {
        if (!Cell.Present)
            return Cell.SolidWallMark ? '#' : Cell.WallMark ? 'w' : '.';
        if (Cell.Kind != TCellKind::Color)
            return " Oo!"[static_cast<int>(Cell.Kind)];
        if (Cell.HasGem)
            return '*';
        return Cell.Floor == NoFloor ? '0' + Cell.Color : 'a' + Cell.Floor;
    };

    std::string Text;
    for (const TPoint Pos : Map.Cells.Positions()) {
        if (Pos.X == 0 && Pos.Y > 0)
            Text += ' ';
        Text += static_cast<char>(Symbol(Map.Cells[Pos]));
    }
    return Text;
}

/// A map of nothing but blue cells, which sketches as sevens.
inline TCombatMap BlueMap(TPoint Size)
{
    return {.Cells = TGrid<TMapCell>(Size, {.Color = CellColor::Blue})};
}
