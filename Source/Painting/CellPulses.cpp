#include "Painting/CellPulses.h"

#include "Base/GameMath.h"

void TCellPulses::Reset(TPoint GridSize, TRandom& Random)
{
    Rhythms = TGrid<TRhythm>(GridSize);
    for (TRhythm& Rhythm : Rhythms)
        Rhythm = {Random(65536), Random() * 0.4f + 0.6f};
}

float TCellPulses::CellPulse(TPoint Pos, int FrameCounter) const
{
    const TRhythm& Rhythm = Rhythms[Pos];
    return EasePulse(static_cast<float>(FrameCounter + Rhythm.Seed) * 0.01f * Rhythm.Shimmer) * 0.5f + 0.25f;
}
