#pragma once

#include "Game/Core/Rules/CombatRule.h"
#include "Game/Core/Rules/Players/PlayerMagic.h"

namespace Game {

/// The rolls, refills, drains and rewards by which enchantments and luck change the players' magic.
/// A slot outside 0..11 is ignored.
class TCounterSpell : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    /// Whether the current player's cast is suppressed; a success wears the suppressing entries down.
    bool RollCounter();
    void ApplyLeakage(int Slot);
    void RollFreeRefill();
    bool RollManaLeak();
    bool IsStupefiedTurn() const;

    /// False when the gems ran out first.
    bool DrainGems(int Slot, int Count);

    /// Single gems, an emptier colour more likely; false when the room ran out first.
    bool RefillGems(int Slot, int Count);

    void RefillMagic(int Slot);
    void GrantCapacity(int Slot);

    /// Takes about a third.
    void DrainCapacity(int Slot);

    /// A triumph, a spell, a refill, capacity or fast starts, whichever the player could use.
    void MagicGemReward(int Slot);

    /// Tops up the stronger computer players before a region's combat.
    void ApplyHandicapRefills();

    void GrantRandomEnchantment(int Slot);

    /// A colour that no enchantment protects; `NoColor` when there is none.
    TCellColor RandomFreeColor(TCellColor Excluded);

    void CastJusticeCall();

private:
    using TColorWeight = float (*)(const TPlayerMagic&, TMagicColor);
    using TColorChange = void (*)(TPlayerMagic&, TMagicColor);

    /// Draws a colour by weight and changes it, so many times; false when no colour was left to draw.
    bool ChangeMagic(int Slot, int Count, TColorWeight WeightOf, TColorChange Change);
};

} // namespace Game
