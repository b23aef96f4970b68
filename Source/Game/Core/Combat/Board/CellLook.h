#pragma once

#include "Base/GameMath.h"
#include "Game/Core/Rules/Board/BoardCell.h"

namespace Game {

inline bool IsRecoloring(const TBoardCell& Cell)
{
    return Cell.Match.State == TMatchState::Recoloring;
}

/// How far the cell's wave or flash has got, from 0 to 1.
inline float MatchProgress(const TBoardCell& Cell)
{
    return static_cast<float>(Cell.Match.Level) / FullMatchLevel;
}

/// The cell's colour, on its way to the next one while a wave passes.
inline TColor BlendedColor(const TBoardCell& Cell)
{
    const TColor Color = TerritoryColor(Cell.Color);
    return IsRecoloring(Cell) ? MixColors(Color, TerritoryColor(Cell.Match.TargetColor), Cell.Match.Level) : Color;
}

/// Halfway to white, as the glow of a colour is.
inline TColor Paled(TColor Color)
{
    return MixColors(Color, White, 128);
}

/// The slow pulse, from 0 to 1, of what belongs to a player; no two slots are in step.
inline float SlotPulse(int FrameCounter, int Slot)
{
    return EasePulse(static_cast<float>(FrameCounter + 331 * Slot) * 0.01f);
}

} // namespace Game
