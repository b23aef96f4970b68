#pragma once

#include <string_view>
#include <vector>

namespace Game {

class TCombat;

/// Whether a spell suits the moment, as each kind of computer player that cares sees it.
struct TCastingRule {
    std::string_view Key;
    bool Steady;
    bool Fierce;
    bool NoPawn; ///< Guardians, and the opponents of a quick game.
};

/// The verdicts on every spell for the current player.
std::vector<TCastingRule> JudgeSpells(const TCombat& Combat);

} // namespace Game
