#pragma once

#include "Base/Random.h"

namespace Game {

class TCombat;
class TEnchantments;
class TGameMap;
class TGamePlayer;
class TGamePlayers;

/// The base of the rules that keep nothing between uses and are made on the spot, as in
/// `TMapQuakes(Combat).MoveQuakes()`. It gives short names to the parts they all work on.
class TCombatRule {
public:
    explicit TCombatRule(TCombat& Subject);

protected:
    /// Whether the slot is on the side of `Self`.
    bool IsFriend(int Slot) const;

    TCombat& Combat;
    TGameMap& Map;
    TGamePlayers& Players;
    TEnchantments& Enchantments;
    TRandom& Random;

    /// Whose turn it was when the rule was made.
    TGamePlayer& Self;
};

} // namespace Game
