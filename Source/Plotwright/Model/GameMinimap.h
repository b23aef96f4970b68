#pragma once

#include "Base/Random.h"
#include "Shared/Maps/Scenario.h"

namespace Plotwright {

/// The scenario being edited: its header, its world map and its regions.
/// Every command on a cell ignores a position outside the grid.
class TGameMinimap : public TScenario {
public:
    /// An empty world map without regions, under the header of a new scenario.
    explicit TGameMinimap(TPoint Size) { SetSize(Size); }
    explicit TGameMinimap(TScenario Loaded) : TScenario(std::move(Loaded)) {}

    /// Empties every cell.
    void SetSize(TPoint Size) { Cells = TGrid<TScenarioCell>(Size); }

    TColor RegionColor(TPoint Pos) const { return Regions.GetColor(RegionAt(Pos)); }
    TColor RegionLightColor(TPoint Pos) const { return Regions.GetLightColor(RegionAt(Pos)); }

    void SetPathCell(TPoint Pos, int Region);
    void ErasePathCell(TPoint Pos);

    /// Items and start marks stand on path cells only.
    void SetCellItem(TPoint Pos, TMinimapItem Item);
    void ClearCellItem(TPoint Pos);
    void SetStartMark(TPoint Pos);
    void ClearStartMark(TPoint Pos);

    /// Appends a region of a random colour and returns its index.
    int AddRegion(TRandom& Random);

    /// Its cells are emptied, and those of later regions renumbered.
    void RemoveRegion(int Index);

private:
    int RegionAt(TPoint Pos) const;
    void RemoveRegionCells(int Index);
};

} // namespace Plotwright
