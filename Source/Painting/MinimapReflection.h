#pragma once

#include "Base/Random.h"
#include "Painting/Glint.h"
#include "Shared/Hex/Grid.h"

/// Times the glints that now and then cross the cells of a world map: slow reflections and quick blinks.
class TMinimapReflection {
public:
    explicit TMinimapReflection(TRandom& Chance) : Random(Chance) {}

    /// Every cell starts its wait at a random point, so that they are out of step.
    void ResetAll(TPoint GridSize);

    /// Once a tick. `TCells` is the world map's grid.
    template <class TCells>
    void Update(const TCells& Cells)
    {
        for (const TPoint Pos : Cells.Positions())
            if (Cells[Pos].Present && Glints[Pos].Advance())
                ResetCell(Pos, true);
    }

    /// Null outside the grid, and while the cell waits.
    const TGlint* VisibleGlint(TPoint Pos) const;

private:
    void ResetCell(TPoint Pos, bool KeepTimer);

    TRandom& Random;
    TGrid<TGlint> Glints;
};
