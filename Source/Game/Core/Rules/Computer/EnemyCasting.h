#pragma once

#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// Decides whether a computer casts at the start of its turn: the fuller its magic the likelier,
/// and then any spell that its temperament finds fitting.
class TEnemyCaster : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    void TryCastSpell();
    float CastChance() const;

    /// The known spells that can be paid for and suit the moment.
    std::vector<int> BuildCandidates() const;
};

} // namespace Game
