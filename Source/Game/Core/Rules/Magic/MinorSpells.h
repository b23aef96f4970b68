#pragma once

#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// Makes one gem, by preference of a colour that the caster has begun to collect.
class TAlchemy : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    void CastAlchemy();
};

/// Floods the free regions that the caster already has a good hold on.
class TSoftenSpell : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    void CastColorflood();
};

/// Puts a key into the caster's area, beside its origin if it can.
class TGiveKey : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    void CastGiveKey();
};

} // namespace Game
