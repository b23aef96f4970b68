#pragma once

#include "Base/Random.h"
#include "Game/Core/Rules/Board/BoardCell.h"

namespace Game {

class TGamePlayers;

enum class TEnchantmentKind : std::uint8_t {
    SupressMagic,
    ColorLock,
    Lobotomy,
    Quickening,
    DoomMastery,
    GemMastery,
    GemLock,
    Leakage,
    EquityGrowth,
    Dominion,
    Freeze,
    Pestilence,
    Stupefy,
    ManaLeak,
    Gunpowder,
    Tranquillity,
};

/// The turns left of an entry that does not run out.
constexpr int UntilRemoved = -1;

/// A kind of enchantment as its spell creates it.
struct TEnchantmentSpell {
    TEnchantmentKind Kind;
    std::string_view Key;
    int Strength;
    int Turns = UntilRemoved;
};

inline constexpr TEnchantmentSpell EnchantmentSpells[] = {
    {TEnchantmentKind::SupressMagic, "SupressMagic", 3},
    {TEnchantmentKind::ColorLock, "ColorLock", 2},
    {TEnchantmentKind::Lobotomy, "Lobotomy", 1, 2},
    {TEnchantmentKind::Quickening, "Quickening", 4},
    {TEnchantmentKind::DoomMastery, "DoomMastery", 3},
    {TEnchantmentKind::GemMastery, "GemMastery", 3},
    {TEnchantmentKind::GemLock, "GemLock", 3},
    {TEnchantmentKind::Leakage, "Leakage", 3},
    {TEnchantmentKind::EquityGrowth, "EquityGrowth", 1, 4},
    {TEnchantmentKind::Dominion, "Dominion", 4},
    {TEnchantmentKind::Freeze, "Freeze", 1, 4},
    {TEnchantmentKind::Pestilence, "Pestilence", 4},
    {TEnchantmentKind::Stupefy, "Stupefy", 4},
    {TEnchantmentKind::ManaLeak, "ManaLeak", 4},
    {TEnchantmentKind::Gunpowder, "Gunpowder", 2},
    {TEnchantmentKind::Tranquillity, "Tranquillity", 3},
};

/// Null when the spell is no enchantment.
const TEnchantmentSpell* FindEnchantmentSpell(std::string_view Key);

/// Whether the kind's spell lasts only a few turns.
constexpr bool IsShortLived(TEnchantmentKind Kind)
{
    return EnchantmentSpells[static_cast<int>(Kind)].Turns != UntilRemoved;
}

struct TEnchantment {
    TEnchantmentKind Kind;
    int Caster;
    int TurnsLeft;
    int InitialStrength;
    int Strength;
    int Spell;
    int TurnsElapsed;
    int Seed; ///< Tells two entries of one kind and caster apart.
};

/// The enchantments in force, in the order of casting, with the questions that the rules ask of them.
/// "Enemy" and "friendly" are as the current player sees it.
class TEnchantments {
public:
    TEnchantments(const TGamePlayers& Slots, TRandom& Chance) : Players(Slots), Random(Chance) {}

    int Count() const { return CountOf(Items); }
    TEnchantment* GetItem(int Index) { return IsIndexOf(Index, Items) ? &Items[Index] : nullptr; }
    const TEnchantment* GetItem(int Index) const { return IsIndexOf(Index, Items) ? &Items[Index] : nullptr; }
    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    void Add(TEnchantmentKind Kind, int Spell, int Strength, int Turns, int Caster);
    void Delete(int Index);
    void Clear() { Items.clear(); }

    /// Returns how many there were.
    int DeleteAllFrom(int Slot);

    /// Ages the slot's entries at the end of its turn.
    void CountDownCaster(int Slot);

    // In these four, `NoSlot` stands for any caster.
    int IndexOfKindFrom(TEnchantmentKind Kind, int Slot) const;
    int LastIndexOfKindFrom(TEnchantmentKind Kind, int Slot) const;
    int CountKindFrom(TEnchantmentKind Kind, int Slot) const;
    bool HasKindFrom(TEnchantmentKind Kind, int Slot) const { return IndexOfKindFrom(Kind, Slot) >= 0; }

    int CountKind(TEnchantmentKind Kind) const { return CountKindFrom(Kind, NoSlot); }
    bool HasKind(TEnchantmentKind Kind) const { return HasKindFrom(Kind, NoSlot); }
    bool HasKindFromCurrent(TEnchantmentKind Kind) const;

    /// Cast by anyone else, team mates included.
    bool HasKindAgainst(TEnchantmentKind Kind, int Slot) const;

    int CountAlliedKind(TEnchantmentKind Kind, int Slot) const;
    int CountFriendlyKind(TEnchantmentKind Kind) const;
    int CountEnemyKind(TEnchantmentKind Kind) const { return CountKind(Kind) - CountFriendlyKind(Kind); }
    bool HasAlliedKind(TEnchantmentKind Kind, int Slot) const { return CountAlliedKind(Kind, Slot) > 0; }
    bool HasFriendlyKind(TEnchantmentKind Kind) const { return CountFriendlyKind(Kind) > 0; }
    bool HasEnemyKind(TEnchantmentKind Kind) const { return CountEnemyKind(Kind) > 0; }

    bool IsEnemyEntry(const TEnchantment& Entry) const;
    std::vector<int> ListEnemyEntries() const;

    /// Whether the current player is under a Tranquillity of its own.
    bool IsCurrentTranquil() const { return HasKindFromCurrent(TEnchantmentKind::Tranquillity); }

    /// Whether an enemy's curse of that kind gets through to the current player.
    bool Afflicts(TEnchantmentKind Kind) const { return HasEnemyKind(Kind) && !IsCurrentTranquil(); }

    /// The origin colours that the ColorLocks of other sides forbid the slot.
    std::vector<TCellColor> LockedColors(int Slot) const;

private:
    const TGamePlayers& Players;
    TRandom& Random;
    std::vector<TEnchantment> Items;
};

} // namespace Game
