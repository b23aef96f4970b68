#include "Plotwright/Model/MinimapTools.h"

namespace Plotwright {

void TMinimapTools::BeginStroke(TStroke Kind, TPoint Cell)
{
    if (!Map.Cells.Contains(Cell))
        return;
    Stroke = Kind;
    ContinueStroke(Cell);
}

void TMinimapTools::ContinueStroke(TPoint Cell)
{
    if (Stroke == TStroke::Paint)
        Paint(Cell);
    else if (Stroke == TStroke::Erase)
        Erase(Cell);
}

void TMinimapTools::Paint(TPoint Cell)
{
    switch (Brush) {
    case TBrush::Path:
        if (SelectedRegion != NoRegion)
            Map.SetPathCell(Cell, SelectedRegion);
        break;
    case TBrush::Item: Map.SetCellItem(Cell, ItemType); break;
    case TBrush::StartMark: Map.SetStartMark(Cell); break;
    }
}

void TMinimapTools::Erase(TPoint Cell)
{
    switch (Brush) {
    case TBrush::Path: Map.ErasePathCell(Cell); break;
    case TBrush::Item: Map.ClearCellItem(Cell); break;
    case TBrush::StartMark: Map.ClearStartMark(Cell); break;
    }
}

} // namespace Plotwright
