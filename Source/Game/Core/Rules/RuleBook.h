#pragma once

#include "Game/Core/Rules/Magic/SpellReg.h"
#include "Game/Core/Rules/Players/GameCheatCodes.h"
#include "Game/Core/Rules/Players/GameWizards.h"
#include "Shared/Settings/GameKeyCodes.h"

namespace Game {

/// The spells and the wizards, with the codes and secret words that decide which of them are in play.
struct TRuleBook {
    explicit TRuleBook(const TKeyCodes& HeldCodes) : KeyCodes(HeldCodes) {}

    const TKeyCodes& KeyCodes;
    TCheatCodes CheatCodes;
    TSpellEntries Spells;
    TWizards Wizards;
};

/// Reserved wizards are kept for the story: no random pick and no list offers them.
bool IsReservedWizard(const TRuleBook& Book, int WizardIndex);

/// The wizards that are unlocked, visible and not reserved, in a random order.
std::vector<int> ShuffledWizardPool(const TRuleBook& Book, TRandom& Random);

/// Those of the pool that a human may lead.
std::vector<int> HumanPlayableWizards(const TRuleBook& Book, std::vector<int> Pool);

} // namespace Game
