#pragma once

#include "Painting/BoardPainter.h"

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
    void ResetCell(TPoint Pos, const TMapCell& Cell, bool KeepPhase = false);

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
    struct TGlint {
        bool IsQuick = false;
        int Timer = 0;
        int Period = 0;
        float Progress = 0;
        float Speed = 0;

        /// True once the sweep is over.
        bool Advance()
        {
            Timer = std::min(Timer + 1, Period);
            if (Timer == Period)
                Progress = std::min(Progress + Speed, 1.0f);
            return Progress >= 1;
        }
    };

    TRandom& Random;
    TGrid<TGlint> Glints;
};
