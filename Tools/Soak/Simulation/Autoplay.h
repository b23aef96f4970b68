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

/// Throws unless the areas agree with the cells and every player's magic is in range.
void CheckIdleCombat(const Game::TCombat& Combat);

/// One tick, in which a search is waited for and an awaited human does something at random.
void AutoTick(Game::TCombat& Combat);

/// Ticks until the combat is over, checking it whenever the board is idle, and records the result.
/// Throws when a turn never ends. Returns how many ticks it took.
int PlayToEnd(Game::TCombat& Combat);

} // namespace Soak
