#pragma once

#include "Game/Core/Rules/Board/BoardCell.h"

namespace Game {

/// What has already happened in the current turn, and what a spell has left to be done.
struct TTurnFlags {
    bool SpellCastThisTurn = false; ///< Or tried: there is one attempt a turn.
    bool QuickeningDone = false;
    bool EquityGrowthDone = false;
    bool PestilenceDone = false;
    bool StupefyChecked = false;
    bool StupefiedTurn = false;
    bool ManaLeakDone = false;
    bool FreeRefillDone = false;
    bool OwebombsPending = false;
    int LurebombsCaster = NoSlot;
    bool ColorLockDone = false;
    bool DynamiteDone = false;
    bool EasyAICast = false; ///< A computer is casting in an easy scenario, and aims badly.

    void ResetTurnFlags() { *this = {}; }
};

} // namespace Game
