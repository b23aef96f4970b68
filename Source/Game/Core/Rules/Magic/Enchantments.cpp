#include "Game/Core/Rules/Magic/Enchantments.h"

#include "Base/Lists.h"
#include "Base/Text.h"
#include "Game/Core/Rules/Players/GamePlayers.h"

namespace Game {
namespace {

auto OfKindFrom(TEnchantmentKind Kind, int Slot)
{
    return [=](const TEnchantment& Entry) { return Entry.Kind == Kind && (Slot == NoSlot || Entry.Caster == Slot); };
}

} // namespace

const TEnchantmentSpell* FindEnchantmentSpell(std::string_view Key)
{
    for (const TEnchantmentSpell& Spell : EnchantmentSpells)
        if (SameText(Spell.Key, Key))
            return &Spell;
    return nullptr;
}

void TEnchantments::Add(TEnchantmentKind Kind, int Spell, int Strength, int Turns, int Caster)
{
    Items.push_back({.Kind = Kind,
                     .Caster = Caster,
                     .TurnsLeft = Turns,
                     .InitialStrength = Strength,
                     .Strength = Strength,
                     .Spell = Spell,
                     .TurnsElapsed = 0,
                     .Seed = Random(65536)});
}

void TEnchantments::Delete(int Index)
{
    if (IsIndexOf(Index, Items))
        Items.erase(Items.begin() + Index);
}

int TEnchantments::DeleteAllFrom(int Slot)
{
    return static_cast<int>(std::erase_if(Items, [&](const TEnchantment& Entry) { return Entry.Caster == Slot; }));
}

void TEnchantments::CountDownCaster(int Slot)
{
    for (int Index = Count() - 1; Index >= 0; --Index) {
        TEnchantment& Entry = Items[Index];
        if (Entry.Caster != Slot)
            continue;
        ++Entry.TurnsElapsed;
        if (Entry.TurnsLeft != UntilRemoved && --Entry.TurnsLeft < 1)
            Delete(Index);
    }
}

int TEnchantments::IndexOfKindFrom(TEnchantmentKind Kind, int Slot) const
{
    return IndexWhere(Items, OfKindFrom(Kind, Slot));
}

int TEnchantments::LastIndexOfKindFrom(TEnchantmentKind Kind, int Slot) const
{
    return static_cast<int>(Items.rend() - std::find_if(Items.rbegin(), Items.rend(), OfKindFrom(Kind, Slot))) - 1;
}

int TEnchantments::CountKindFrom(TEnchantmentKind Kind, int Slot) const
{
    return CountWhere(Items, OfKindFrom(Kind, Slot));
}

bool TEnchantments::HasKindFromCurrent(TEnchantmentKind Kind) const
{
    return HasKindFrom(Kind, Players.Current);
}

bool TEnchantments::HasKindAgainst(TEnchantmentKind Kind, int Slot) const
{
    return std::ranges::any_of(Items,
                               [&](const TEnchantment& Entry) { return Entry.Kind == Kind && Entry.Caster != Slot; });
}

int TEnchantments::CountAlliedKind(TEnchantmentKind Kind, int Slot) const
{
    return CountWhere(
        Items, [&](const TEnchantment& Entry) { return Entry.Kind == Kind && Players.IsSameSide(Entry.Caster, Slot); });
}

int TEnchantments::CountFriendlyKind(TEnchantmentKind Kind) const
{
    return CountAlliedKind(Kind, Players.Current);
}

bool TEnchantments::IsEnemyEntry(const TEnchantment& Entry) const
{
    return !Players.IsSameSide(Entry.Caster, Players.Current);
}

std::vector<int> TEnchantments::ListEnemyEntries() const
{
    std::vector<int> Indices = Sequence(Count());
    std::erase_if(Indices, [&](int Index) { return !IsEnemyEntry(Items[Index]); });
    return Indices;
}

std::vector<TCellColor> TEnchantments::LockedColors(int Slot) const
{
    std::vector<TCellColor> Colors;
    if (HasKindFrom(TEnchantmentKind::Tranquillity, Slot))
        return Colors;
    for (const TEnchantment& Entry : Items)
        if (Entry.Kind == TEnchantmentKind::ColorLock && !Players.IsSameSide(Entry.Caster, Slot))
            Colors.push_back(Players.GetOriginColor(Entry.Caster));
    std::erase(Colors, NoColor);
    return Colors;
}

} // namespace Game
