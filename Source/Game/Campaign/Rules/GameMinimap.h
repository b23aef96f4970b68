#pragma once

#include "Shared/Maps/Scenario.h"

namespace Game {

inline constexpr int FullMarkLevel = 255;

/// A world-map cell, and how brightly it is lit for the pawns nearby.
struct TMinimapCell : TScenarioCell {
    bool Marked = false;
    int MarkLevel = 0; ///< Follows `Marked` smoothly, in 0..255.
};

/// The world map of the running campaign, with its rules and its regions.
class TGameMinimap : public TScenarioHeader {
public:
    TGameMinimap() = default;
    explicit TGameMinimap(const TScenario& Scenario);

    bool InRange(TPoint Pos) const { return Cells.Contains(Pos); }

    /// Null outside the grid.
    const TMinimapCell* GetCell(TPoint Pos) const { return Cells.Find(Pos); }

    // These take any position, and answer as for an empty cell outside the grid.
    bool IsPresent(TPoint Pos) const;
    int RegionAt(TPoint Pos) const;
    TMinimapItem ItemAt(TPoint Pos) const;

    /// When shaded, the colour is darkened as far as the cell is unmarked.
    TColor RegionColor(TPoint Pos, bool Shaded = false) const;
    TColor RegionLightColor(TPoint Pos) const;

    TGrid<TMinimapCell> Cells;
    TRegions Regions;
};

} // namespace Game
