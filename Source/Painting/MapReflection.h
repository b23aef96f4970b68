#pragma once

#include "Painting/BoardPainter.h"
#include "Painting/Glint.h"

/// The glints that now and then sweep across the cells and large slots of a board.
/// `TCells` is the board's grid of map cells.
class TMapReflection {
public:
    explicit TMapReflection(TRandom& Chance) : Random(Chance) {}

    template <class TCells>
    void Reset(const TCells& Cells)
    {
        Glints = TGrid<TGlint>(Cells.Size());
        for (const TPoint Pos : Cells.Positions())
            ResetCell(Pos, Cells[Pos]);
    }

    /// Starts the cell's wait for its next glint at a random point, or with `KeepPhase` at the beginning.
    void ResetCell(TPoint Pos, const TMapCell& Cell, bool KeepPhase = false)
    {
        Glints[Pos] = NewGlint(Cell, KeepPhase);
    }

    void SwapCells(TPoint A, TPoint B) { std::swap(Glints[A], Glints[B]); }

    /// `Cells` are the cells after the move.
    template <class TCells>
    void Displace(const TDisplacement& Move, const TCells& Cells)
    {
        Glints = Move.ApplyOver(Glints, [&](TPoint Pos) { return NewGlint(Cells[Pos], false); });
    }

    template <class TCells>
    void Update(const TCells& Cells)
    {
        for (const TPoint Pos : Cells.Positions())
            if (Cells[Pos].Present && Glints[Pos].Advance())
                ResetCell(Pos, Cells[Pos], true);
    }

    /// `SlotStrength` is asked about the centres of large slots only.
    void Draw(const TBoardPainter& Painter, const TCellStrength& SlotStrength = {}) const;

private:
    TGlint NewGlint(const TMapCell& Cell, bool KeepPhase);

    TRandom& Random;
    TGrid<TGlint> Glints;
};
