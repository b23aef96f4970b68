#pragma once

#include "Game/Core/Rules/Players/PlayerMagic.h"

#include <string>

class TArchiveAccess;
class TGameMessages;
class TKeyCodes;

namespace Game {

class TCheatCodes;
class TSpellEntries;

enum class TWizardAbility { ColorMastery, Quickening, DoomMastery };

struct TSpellCostAdjust {
    int Spell;
    TMagicColor Color;
    int Adjust;
};

struct TSpellUsageAdjust {
    int Spell;
    int Adjust;
};

/// A character that a player leads.
struct TWizard {
    std::string Key;
    std::string Name;
    int Icon = -1;
    TPlayerMagic Magic; ///< What it starts with.
    TCellColor Color = NoColor;
    int IconAdd = 0;        ///< Shifts the portrait in the panels.
    int TextAdd = 0;        ///< Shifts the text beside the portrait.
    std::string KeyCode;    ///< The progress code that unlocks it.
    std::string ShowCheat;  ///< The secret word that reveals it.
    std::string HumanCheat; ///< The secret word that lets a human lead it.
    std::vector<TWizardAbility> Abilities;
    std::vector<int> DisabledSpells;
    std::vector<TSpellCostAdjust> SpellCostAdjusts;
    std::vector<TSpellUsageAdjust> SpellUsageAdjusts;

    bool IsUnlocked(const TKeyCodes& KeyCodes) const;
    bool IsVisible(const TCheatCodes& CheatCodes) const;
    bool IsHumanPlayable(const TCheatCodes& CheatCodes) const;
    bool HasAbility(TWizardAbility Ability) const;
    int GetColorCount() const { return Magic.GetColorCount(); }

    bool IsColoredGolem() const;
    bool IsVelunia() const;
};

/// Every wizard, in the order of the definition file; saved games store indices into it.
class TWizards {
public:
    /// Appends the wizards of a definition file, or none if any of it fails. The spells must be sorted already.
    bool LoadFromXml(TArchiveAccess& Access, std::string_view Link, const TGameMessages& Phrases,
                     const TSpellEntries& Spells);

    void Add(TWizard Wizard) { Items.push_back(std::move(Wizard)); }
    int Count() const { return CountOf(Items); }
    const TWizard* GetWizard(int Index) const { return IsIndexOf(Index, Items) ? &Items[Index] : nullptr; }

    /// Ignores case; -1 when absent.
    int IndexOfKey(std::string_view Key) const;

    /// Whether the word reveals an unlocked wizard, or hands one that is also visible to humans.
    bool IsCheatWord(std::string_view Word, const TKeyCodes& KeyCodes, const TCheatCodes& CheatCodes) const;

    /// The first unlocked wizard that the word reveals, or -1.
    int IndexOfShowCheat(std::string_view Word, const TKeyCodes& KeyCodes) const;

private:
    std::vector<TWizard> Items;
};

} // namespace Game
