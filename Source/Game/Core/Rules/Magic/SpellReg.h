#pragma once

#include "Game/Core/Rules/Players/PlayerMagic.h"

#include <string>

class TArchiveAccess;
class TGameMessages;

namespace Game {

enum class TSpellClass : std::uint8_t { Common, Uncommon, Rare };

/// One spell as the definition file describes it. Its key says what it does.
struct TSpellEntry {
    std::string Key;
    std::string Text; ///< The name shown to the player.
    std::string Desc;
    int Icon = -1;
    TMagicCounts Cost;
    TSpellClass Class = TSpellClass::Common;
    std::string UseCode; ///< The progress code without which it cannot be learned.

    /// -1 for `None`, and for any number that names no colour.
    int GetCost(TMagicColor Color) const
    {
        const int Index = static_cast<int>(Color);
        return Index >= 0 && Index < MagicColorCount ? Cost[Color] : -1;
    }
    int GetTotalCost() const;
    bool IsMultiColor() const;
    TMagicColor FirstCostColor() const;
};

/// Every spell. Everything else, saved games included, knows a spell by its index after `Sort`.
class TSpellEntries {
public:
    /// Appends the spells of a definition file, or none if any of it fails.
    bool LoadFromXml(TArchiveAccess& Access, std::string_view Link, const TGameMessages& Phrases);

    /// Single colours first, then by colour, cost and name.
    void Sort();

    void Add(TSpellEntry Entry) { Items.push_back(std::move(Entry)); }
    int Count() const { return CountOf(Items); }
    const TSpellEntry* GetSpell(int Index) const { return IsIndexOf(Index, Items) ? &Items[Index] : nullptr; }

    /// Ignores case; -1 when absent.
    int IndexOfKey(std::string_view Key) const;

private:
    std::vector<TSpellEntry> Items;
};

} // namespace Game
