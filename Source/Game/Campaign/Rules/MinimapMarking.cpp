#include "Game/Campaign/Rules/MinimapMarking.h"

namespace Game {

void MarkOccupiedRegions(TGameMinimap& Map, const TMiniPlayers& Players)
{
    for (TMinimapCell& Cell : Map.Cells)
        Cell.Marked = false;

    std::vector<bool> Occupied(Map.Regions.Count());
    for (const TMiniPlayer& Player : Players) {
        if (const int Region = Player.GetRegion(Map); IsIndexOf(Region, Occupied))
            Occupied[Region] = true;
        else if (Map.InRange(Player.Cell))
            Map.Cells[Player.Cell].Marked = true;
    }

    for (TMinimapCell& Cell : Map.Cells)
        if (IsIndexOf(Cell.Region, Occupied) && Occupied[Cell.Region])
            Cell.Marked = true;
}

void UpdateMarkLevels(TGameMinimap& Map)
{
    constexpr int LevelStep = 16;
    for (TMinimapCell& Cell : Map.Cells)
        Cell.MarkLevel = Approach(Cell.MarkLevel, Cell.Marked ? FullMarkLevel : 0, LevelStep);
}

} // namespace Game
