#pragma once

#include "Shared/Maps/Scenario.h"

/// A world map as text, rows apart by a blank: '.' is empty, 'S' a start cell, a small letter an item,
/// and a digit any other cell of that region.
inline std::string Sketch(const TScenario& Map)
{
    std::string Text;
    for (const TPoint Pos : Map.Cells.Positions()) {
        const TScenarioCell& Cell = Map.Cells[Pos];
        if (Pos.X == 0 && Pos.Y > 0)
            Text += ' ';
        if (Cell == TScenarioCell{})
            Text += '.';
        else if (Cell.StartMark)
            Text += 'S';
        else
            Text += static_cast<char>(Cell.Item == NoItem ? '0' + Cell.Region : 'a' + Cell.Item);
    }
    return Text;
}
