#pragma once

#include "Base/Random.h"
#include "Shared/Hex/Grid.h"

/// Lets the gems, artifacts and numbers of a board pulse, each cell at its own phase and speed.
class TCellPulses {
public:
    void Reset(TPoint GridSize, TRandom& Random);
    void SwapCells(TPoint A, TPoint B) { std::swap(Rhythms[A], Rhythms[B]); }

    /// Between 0.25 and 0.75.
    float CellPulse(TPoint Pos, int FrameCounter) const;

    TPoint GridSize() const { return Rhythms.Size(); }

private:
    struct TRhythm {
        int Seed = 0;
        float Shimmer = 1;
    };

    TGrid<TRhythm> Rhythms;
};
