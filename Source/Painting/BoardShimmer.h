#pragma once

#include "Painting/MapCorners.h"
#include "Painting/MapReflection.h"
#include "Painting/MapSpeculars.h"

/// The idle animations of a board, kept beside its cells because no rule depends on them.
/// `Reset` it whenever the board gets a new size.
class TBoardShimmer {
public:
    explicit TBoardShimmer(TRandom& Chance) : Glints(Chance), Rim(Chance), Random(Chance) {}

    TCellPulses Pulses;
    TMapReflection Glints;
    TMapSpeculars Sparkles;
    TMapCorners Rim;

    TPoint GridSize() const { return Pulses.GridSize(); }

    template <class TCells>
    void Reset(const TCells& Cells)
    {
        Pulses.Reset(Cells.Size(), Random);
        Glints.Reset(Cells);
        Sparkles.Reset(Cells.Size(), Random);
    }

    /// A quake or a bridge has moved: the two cells take their animations along.
    void SwapCells(TPoint A, TPoint B)
    {
        Pulses.SwapCells(A, B);
        Glints.SwapCells(A, B);
        Sparkles.SwapCells(A, B);
    }

    /// The same for a move of the whole map. `Cells` are the cells after it.
    template <class TCells>
    void Displace(const TDisplacement& Move, const TCells& Cells)
    {
        Pulses.Displace(Move, Random);
        Glints.Displace(Move, Cells);
        Sparkles.Displace(Move, Random);
    }

    /// Once a tick.
    template <class TCells>
    void Update(const TCells& Cells)
    {
        Glints.Update(Cells);
        Sparkles.UpdateSparklePhases();
    }

private:
    TRandom& Random;
};
