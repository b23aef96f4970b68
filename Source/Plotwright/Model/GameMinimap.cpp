#include "Plotwright/Model/GameMinimap.h"

namespace Plotwright {

void TGameMinimap::SetPathCell(TPoint Pos, int Region)
{
    if (TScenarioCell* Cell = Cells.Find(Pos)) {
        Cell->Present = true;
        Cell->Region = Region;
    }
}

void TGameMinimap::ErasePathCell(TPoint Pos)
{
    if (TScenarioCell* Cell = Cells.Find(Pos))
        *Cell = {};
}

void TGameMinimap::SetCellItem(TPoint Pos, TMinimapItem Item)
{
    if (TScenarioCell* Cell = Cells.Find(Pos); Cell && Cell->Present)
        Cell->Item = Item;
}

void TGameMinimap::ClearCellItem(TPoint Pos)
{
    if (TScenarioCell* Cell = Cells.Find(Pos))
        Cell->Item = NoItem;
}

void TGameMinimap::SetStartMark(TPoint Pos)
{
    if (TScenarioCell* Cell = Cells.Find(Pos); Cell && Cell->Present)
        Cell->StartMark = true;
}

void TGameMinimap::ClearStartMark(TPoint Pos)
{
    if (TScenarioCell* Cell = Cells.Find(Pos))
        Cell->StartMark = false;
}

int TGameMinimap::AddRegion(TRandom& Random)
{
    // The number is taken as a set of bits, so that the first few regions all differ.
    const int LandColors = Regions.Count() < MagicColorCount ? Regions.Count() : Random(MagicColorCount);
    return Regions.Add({.LandColors = static_cast<std::uint8_t>(LandColors), .Color = Random.Pick(TerritoryColors)});
}

void TGameMinimap::RemoveRegion(int Index)
{
    if (!Regions.GetRegion(Index))
        return;
    RemoveRegionCells(Index);
    Regions.Delete(Index);
}

int TGameMinimap::RegionAt(TPoint Pos) const
{
    return Cells.Contains(Pos) ? Cells[Pos].Region : NoRegion;
}

void TGameMinimap::RemoveRegionCells(int Index)
{
    for (TScenarioCell& Cell : Cells) {
        if (Cell.Region == Index)
            Cell = {};
        else if (Cell.Region > Index)
            --Cell.Region;
    }
}

} // namespace Plotwright
