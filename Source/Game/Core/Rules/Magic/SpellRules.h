#pragma once

#include "Game/Core/Rules/RuleBook.h"

// What spells cost, who may learn them and how often they can be cast. A wizard may always be null,
// and a spell index may be one that the table lacks.

namespace Game {

class TCombat;

/// With the wizard's own adjustments.
int SpellCost(const TRuleBook& Book, int Spell, TMagicColor Color, const TWizard* Wizard);
int SpellCostForSlot(const TCombat& Combat, int Slot, int Spell, TMagicColor Color);

/// The first colour of the highest cost, if that is above the threshold.
TMagicColor DominantCostColor(const TRuleBook& Book, int Spell, const TWizard* Wizard, int Threshold);
int SpellCostWithMastery(const TRuleBook& Book, int Spell, TMagicColor Color, const TWizard* Wizard);

/// What the current player pays, with all enchantments counted.
int EffectiveSpellCost(const TCombat& Combat, int Spell, TMagicColor Color);

/// Casts allowed in one combat.
int SpellCharges(const TRuleBook& Book, int Spell, const TWizard* Wizard);
bool HasChargeLeft(const TCombat& Combat, int Slot, int Spell);

/// Whether the current player has a charge and the gems for it.
bool CanCast(const TCombat& Combat, int Spell);

/// A spell that a wizard can only be born with.
bool IsNeverGrantedSpell(const TRuleBook& Book, int Spell);
bool IsSpellAllowedForWizard(const TRuleBook& Book, int WizardIndex, int Spell);

/// Allowed, and the magic has every colour it costs. Serves slots and world-map players alike.
bool IsSpellUsable(const TRuleBook& Book, int WizardIndex, int Spell, const TPlayerMagic& Magic);

/// Allowed, and the magic has the capacity to pay for it.
bool IsSpellGrantable(const TRuleBook& Book, int WizardIndex, int Spell, const TPlayerMagic& Magic);

/// The grantable spells that are not known yet.
std::vector<int> LearnableSpells(const TRuleBook& Book, int WizardIndex, const TPlayerMagic& Magic);

/// Known spells over usable ones, at most 1.
float SpellCollectionRatio(const TRuleBook& Book, int WizardIndex, const TPlayerMagic& Magic);

/// What the current player could learn from the others.
std::vector<int> StealableSpells(const TCombat& Combat);

bool HasGrantableSpellLeft(const TCombat& Combat, int Slot);
void GrantAllSpells(TCombat& Combat, int Slot);

/// Activates the slot with that wizard's name and starting magic.
void SetupSlot(TCombat& Combat, int Slot, int WizardIndex);

/// Two gems in each of the slot's colours, and six spells.
void GiveStartingMagic(TCombat& Combat, int Slot);

} // namespace Game
