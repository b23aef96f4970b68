#include "Painting/CellPulses.h"

#include "Base/GameMath.h"

void TCellPulses::Reset(TPoint GridSize, TRandom& Random)
{
    Rhythms = TGrid<TRhythm>(GridSize);
    for (TRhythm& Rhythm : Rhythms)
        Rhythm = RandomRhythm(Random);
}

void TCellPulses::Displace(const TDisplacement& Move, TRandom& Random)
{
    Rhythms = Move.ApplyOver(Rhythms, [&](TPoint) { return RandomRhythm(Random); });
}

float TCellPulses::CellPulse(TPoint Pos, int FrameCounter) const
{
    const TRhythm& Rhythm = Rhythms[Pos];
    return EasePulse(static_cast<float>(FrameCounter + Rhythm.Seed) * 0.01f * Rhythm.Shimmer) * 0.5f + 0.25f;
}
