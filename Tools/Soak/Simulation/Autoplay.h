#pragma once

#include "Game/Core/Rules/Combat.h"

#include <stdexcept>

namespace Soak {

/// The rules did something that they never should.
class TBrokenRule : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void Require(bool Holds, const char* Complaint)
{
    if (!Holds)
        throw TBrokenRule(Complaint);
}

/// Throws unless the areas agree with the cells and every player's magic is in range, give or take the spare gems.
void CheckIdleCombat(const Game::TCombat& Combat, int SpareGems = 0);

/// One tick, in which a search is waited for and an awaited human does something at random.
void AutoTick(Game::TCombat& Combat);

/// Ticks until the combat is over or has reached that round, checking it whenever the board is idle.
/// Throws when a turn never ends. Returns how many ticks it took.
int PlayUntilRound(Game::TCombat& Combat, int LastRound);

/// The same until the combat is over, whose result it then records.
int PlayToEnd(Game::TCombat& Combat);

} // namespace Soak
