#pragma once

#include "Shared/Maps/CombatMap.h"

#include <vector>

namespace Fieldwright {

/// Measures how fair a map is: a cell's unfairness is how many more steps the farthest origin needs to
/// reach it than the nearest. Fast enough to run every frame on the largest map.
class TSymmetryHelper {
public:
    void Update(const TCombatMap& Map);

    /// Both are for the present cells of the map last given to `Update`.
    int Unfairness(TPoint Pos) const;

    /// From blue for the fairest cells of the map to red for the least fair.
    TColor OverlayColor(TPoint Pos) const;

private:
    int IndexOf(TPoint Pos) const;
    void LayOut(const TGrid<TMapCell>& Cells);
    void MeasureFrom(TPoint Origin);
    void KeepExtremes(bool IsFirstOrigin);
    void FindRange(const TGrid<TMapCell>& Cells);

    int Stride = 0;
    std::vector<int> Unexplored; ///< What `Distance` starts from in each search.
    std::vector<int> Distance;
    std::vector<int> Nearest;
    std::vector<int> Farthest;
    std::vector<int> Frontier;
    int LeastUnfairness = 0;
    int MostUnfairness = 0;
};

} // namespace Fieldwright
