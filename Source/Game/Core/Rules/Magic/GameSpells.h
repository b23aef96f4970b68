#pragma once

#include <string_view>
#include <vector>

namespace Game {

class TCombat;

/// The key of every spell that does something.
std::vector<std::string_view> AllSpellKeys();

bool IsCounterable(std::string_view Key);

/// Uses up the current player's gems, a charge and its one cast of the turn, then casts.
/// The caller has asked `CanCast`.
void PayAndCastSpell(TCombat& Combat, int Spell);

/// Makes a spell that is already paid for take effect for the current player, unless it is countered.
void CastSpell(TCombat& Combat, std::string_view Key);

} // namespace Game
