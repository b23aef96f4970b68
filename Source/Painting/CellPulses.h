#pragma once

#include "Base/Random.h"
#include "Shared/Hex/Displacement.h"

/// Lets the gems, artifacts and numbers of a board pulse, each cell at its own phase and speed.
class TCellPulses {
public:
    void Reset(TPoint GridSize, TRandom& Random);
    void SwapCells(TPoint A, TPoint B) { std::swap(Rhythms[A], Rhythms[B]); }
    void Displace(const TDisplacement& Move, TRandom& Random);

    /// Between 0.25 and 0.75.
    float CellPulse(TPoint Pos, int FrameCounter) const;

    TPoint GridSize() const { return Rhythms.Size(); }

private:
    struct TRhythm {
        int Seed = 0;
        float Shimmer = 1;
    };

    static TRhythm RandomRhythm(TRandom& Random) { return {Random(65536), Random() * 0.4f + 0.6f}; }

    TGrid<TRhythm> Rhythms;
};
