#pragma once

#include "Painting/BoardPainter.h"

/// The alpha of a sparkle at its brightest, on the board and on its rim.
inline constexpr float SparkleAlpha = 140;

/// The faint sparkle with which every cell and wall of a board pulses.
class TMapSpeculars {
public:
    void Reset(TPoint GridSize, TRandom& Random);
    void SwapCells(TPoint A, TPoint B) { std::swap(Sparkles[A], Sparkles[B]); }
    void Displace(const TDisplacement& Move, TRandom& Random);
    void UpdateSparklePhases() { ++Ticks; }

    /// `Strength` is asked about present cells only.
    void Draw(const TBoardPainter& Painter, const TCellStrength& Strength = {}) const;

private:
    struct TSparkle {
        int Kind = 0;
        int StartPhase = 0;
        int Speed = 0;
    };

    static TSparkle RandomSparkle(TRandom& Random) { return {Random(2), Random(65536), Random(5) + 6}; }

    void DrawSparkle(const TBoardPainter& Painter, const TShownCell& Shown, float Strength) const;

    TGrid<TSparkle> Sparkles;
    std::int64_t Ticks = 0;
};
