#include "Game/Core/Rules/CombatRule.h"

#include "Game/Core/Rules/Combat.h"

namespace Game {

TCombatRule::TCombatRule(TCombat& Subject)
    : Combat(Subject), Map(Subject.Map), Players(Subject.Players), Enchantments(Subject.Enchantments),
      Random(Subject.Random), Self(Subject.Players.GetCurrentPlayer())
{}

bool TCombatRule::IsFriend(int Slot) const
{
    return Players.IsSameSide(Slot, Self.Slot);
}

} // namespace Game
