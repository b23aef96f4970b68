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

/// Fills an empty book from the game's data; false when the spells or the wizards are unreadable or none.
bool LoadRuleBook(TRuleBook& Book, TArchiveAccess& Archives, const TGameMessages& Phrases);

/// Reserved wizards are kept for the story: no random pick and no list offers them.
bool IsReservedWizard(const TRuleBook& Book, int WizardIndex);

/// Unlocked, visible and not reserved.
bool IsAvailableWizard(const TRuleBook& Book, int WizardIndex);

/// The available wizards in a random order.
std::vector<int> ShuffledWizardPool(const TRuleBook& Book, TRandom& Random);

/// Those of the pool that a human may lead.
std::vector<int> HumanPlayableWizards(const TRuleBook& Book, std::vector<int> Pool);

} // namespace Game
