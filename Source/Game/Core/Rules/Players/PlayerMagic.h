#pragma once

#include "Base/Bytes.h"
#include "Base/Random.h"
#include "Shared/Maps/ColorTypes.h"

class TReadStream;

namespace Game {

/// A number for each magic colour.
class TMagicCounts {
public:
    constexpr TMagicCounts() = default;
    constexpr explicit TMagicCounts(int Each) { Counts.fill(Each); }

    constexpr int& operator[](TMagicColor Color) { return Counts[static_cast<std::size_t>(Color)]; }
    constexpr int operator[](TMagicColor Color) const { return Counts[static_cast<std::size_t>(Color)]; }

    bool operator==(const TMagicCounts&) const = default;

private:
    std::array<int, MagicColorCount> Counts{};
};

/// A player's gems in five colours, the spells it knows and how often it has cast each in this combat.
/// `TMagicColor::None` reads as 0 and is never written.
class TPlayerMagic {
public:
    /// The capacity of a colour that the player does not have at all.
    static constexpr int Absent = -1;

    /// No colour and no spell.
    void Reset() { *this = {}; }

    /// Forgets the spells and leaves each colour present but without room.
    void Empty();

    /// Copies all but the spell uses.
    void Assign(const TPlayerMagic& Other);

    int GetCapacity(TMagicColor Color) const;
    int GetAmount(TMagicColor Color) const;
    void SetCapacity(TMagicColor Color, int Value);
    void SetAmount(TMagicColor Color, int Value);
    bool HasColor(TMagicColor Color) const { return Color != TMagicColor::None && GetCapacity(Color) >= 0; }
    bool HasRoom(TMagicColor Color) const { return GetCapacity(Color) > std::max(GetAmount(Color), 0); }

    /// These leave an absent colour alone, and never let the gems exceed the capacity.
    void AddAmount(TMagicColor Color, int Count);
    void AddCapacity(TMagicColor Color, int Count);
    void LoseCapacity(TMagicColor Color);

    /// Fills every colour.
    void Refill();

    /// Gems over capacity; 0 without capacity.
    float GetFill(TMagicColor Color) const;

    /// The mean fill of the colours that have any capacity; 1 when none has.
    float GetFillRatio() const;
    int GetTotalCapacity() const;
    int GetColorCount() const;

    bool Knows(int Spell) const;

    /// Keeps `KnownSpells` sorted and free of repeats.
    void Learn(int Spell);

    void ClearSpellUses() { SpellUses.clear(); }
    void CountSpellUse(int Spell);
    int GetSpellUses(int Spell) const;
    bool HasUsesLeft(int Spell, int Charges) const;

    /// Spell uses are not stored. A failed read throws and changes nothing; the caller checks the
    /// spell indices against its table.
    void SaveToStream(TBytes& Stream) const;
    void LoadFromStream(TReadStream& Stream);

    bool operator==(const TPlayerMagic&) const = default;

    std::vector<int> KnownSpells;

private:
    TMagicCounts Capacity{Absent};
    TMagicCounts Amount;
    std::vector<int> SpellUses;
};

} // namespace Game
