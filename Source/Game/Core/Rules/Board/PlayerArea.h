#pragma once

#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// Works out from the colours alone who holds what: each player's area is the region around its origin.
class TPlayerArea : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    /// Sets the cells' owners and the players' areas, borders, contacts, keys and merges.
    void ComputeAreas();

private:
    /// Returns whether the area holds a key.
    bool FloodArea(TGamePlayer& Player);
    void FindContacts(TGamePlayer& Player);
};

} // namespace Game
