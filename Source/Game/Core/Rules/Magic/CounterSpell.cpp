#include "Game/Core/Rules/Magic/CounterSpell.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellGiving.h"
#include "Game/Core/Rules/Magic/SpellRules.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

using enum TEnchantmentKind;

constexpr double CounterChancePerStrength = 0.125;
constexpr double ManaLeakChance = 0.25;
constexpr int StupefyPeriod = 3;
constexpr int GrantedSuppressionStrength = 4;
constexpr int CapacityPerDrainedPoint = 3;

namespace FreeRefill {
constexpr double Chance = 0.2;
constexpr float LowFill = 0.5f;
constexpr double WhenLow = 1.5;
constexpr double ForVelunia = 1.3;
constexpr double WhenFlagged = 1.25;
constexpr double DominionChance = 0.15;
constexpr int TriesPerDominion = 2;
} // namespace FreeRefill

namespace Reward {
constexpr int TriumphsBehind = 2;
constexpr float TriumphWeight = 0.5f;
constexpr float FullestToRefill = 0.6f;
constexpr double DampingPerCapacity = 0.333;
constexpr int FastStarts = 2;
} // namespace Reward

namespace Handicap {
constexpr float FierceFill = 0.7f;
constexpr float SteadyFill = 0.4f;
constexpr float HardModeFill = 0.3f;
} // namespace Handicap

enum TReward { TriumphReward, SpellReward, RefillReward, CapacityReward, FastStartReward };

TReward DrawReward(TCombat& Combat, const TGamePlayer& Player)
{
    const TPlayerMagic& Magic = Player.Magic;
    const TPawnStanding* Pawn = Combat.Settings.QuickPlay ? nullptr : Combat.PawnOf(Player);
    const auto FarAhead = [&](const TPawnStanding& Rival) {
        return Rival.Triumphs >= Pawn->Triumphs + Reward::TriumphsBehind;
    };

    TIntProbList Rewards;
    if (Pawn && std::ranges::any_of(Combat.Pawns, FarAhead))
        Rewards.Add(TriumphReward, Reward::TriumphWeight);
    if (SpellCollectionRatio(Combat.Book, Player.WizardIndex, Magic) < 1 && HasGrantableSpellLeft(Combat, Player.Slot))
        Rewards.Add(SpellReward, 1);
    if (Magic.GetFillRatio() <= Reward::FullestToRefill)
        Rewards.Add(RefillReward, 1 - Magic.GetFillRatio());
    Rewards.Add(CapacityReward, Ratio(1, Reward::DampingPerCapacity * Magic.GetTotalCapacity() + 1));
    if (Pawn && Pawn->FastStartStock < Reward::FastStarts)
        Rewards.Add(FastStartReward, 1);
    return static_cast<TReward>(Rewards.Pick(Combat.Random));
}

/// How full a computer's magic is to be when a region's combat begins.
float HandicapFill(const TPawnStanding& Pawn, const TCombatSettings& Settings)
{
    const float ByTemperament = Pawn.ControlKind == Temperament::Fierce   ? Handicap::FierceFill
                                : Pawn.ControlKind == Temperament::Steady ? Handicap::SteadyFill
                                                                          : 0;
    return (Settings.EasyMode ? ByTemperament / 2 : ByTemperament) + (Settings.HardMode ? Handicap::HardModeFill : 0);
}

} // namespace

bool TCounterSpell::RollCounter()
{
    const auto Suppresses = [&](const TEnchantment& Entry) {
        return Entry.Kind == SupressMagic && Enchantments.IsEnemyEntry(Entry);
    };

    double Chance = 0;
    for (const TEnchantment& Entry : Enchantments)
        if (Suppresses(Entry))
            Chance = WithFurtherTries(Chance, 1, Entry.Strength * CounterChancePerStrength);
    if (FourValueDraw(Random) >= Chance)
        return false;

    for (TEnchantment& Entry : Enchantments) {
        if (!Suppresses(Entry))
            continue;
        if (TGamePlayer* Caster = Players.GetPlayer(Entry.Caster))
            Caster->Magic.AddAmount(TMagicColor::Yellow, 1);
        Entry.Strength = std::max(Entry.Strength - 1, 0);
        if (Entry.Strength == 0)
            Entry.TurnsLeft = std::clamp(Entry.TurnsLeft, 0, 1);
    }
    return true;
}

void TCounterSpell::ApplyLeakage(int Slot)
{
    for (const TEnchantment& Entry : Enchantments)
        if (Entry.Kind == Leakage && DrainGems(Slot, 1))
            RefillGems(Entry.Caster, 1);
}

void TCounterSpell::RollFreeRefill()
{
    double Chance = FreeRefill::Chance;
    if (Self.Magic.GetFillRatio() <= FreeRefill::LowFill)
        Chance *= FreeRefill::WhenLow;
    if (Self.IsVeluniaWizard(Combat.Book.Wizards))
        Chance *= FreeRefill::ForVelunia;
    if (Self.Flags.FreeRefill && !Enchantments.Afflicts(ManaLeak))
        Chance *= FreeRefill::WhenFlagged;

    const int Tries = FreeRefill::TriesPerDominion * Enchantments.CountFriendlyKind(Dominion);
    if (FourValueDraw(Random) < WithFurtherTries(Chance, Tries, FreeRefill::DominionChance))
        RefillGems(Self.Slot, 1);
}

bool TCounterSpell::RollManaLeak()
{
    return FourValueDraw(Random) < WithFurtherTries(0, Enchantments.CountEnemyKind(ManaLeak), ManaLeakChance);
}

bool TCounterSpell::IsStupefiedTurn() const
{
    return std::ranges::any_of(Enchantments, [&](const TEnchantment& Entry) {
        return Entry.Kind == Stupefy && Enchantments.IsEnemyEntry(Entry) && Entry.TurnsElapsed % StupefyPeriod == 1;
    });
}

bool TCounterSpell::DrainGems(int Slot, int Count)
{
    return ChangeMagic(
        Slot, Count, [](const TPlayerMagic& Magic, TMagicColor Color) -> float { return Magic.GetAmount(Color); },
        [](TPlayerMagic& Magic, TMagicColor Color) { Magic.SetAmount(Color, Magic.GetAmount(Color) - 1); });
}

bool TCounterSpell::RefillGems(int Slot, int Count)
{
    return ChangeMagic(
        Slot, Count,
        [](const TPlayerMagic& Magic, TMagicColor Color) {
            return Magic.HasRoom(Color) ? 1 - Magic.GetFill(Color) : 0;
        },
        [](TPlayerMagic& Magic, TMagicColor Color) { Magic.AddAmount(Color, 1); });
}

void TCounterSpell::DrainCapacity(int Slot)
{
    const TGamePlayer* Player = Players.GetPlayer(Slot);
    if (!Player)
        return;
    ChangeMagic(
        Slot, (Player->Magic.GetTotalCapacity() - 1) / CapacityPerDrainedPoint + 1,
        [](const TPlayerMagic& Magic, TMagicColor Color) -> float { return Magic.GetCapacity(Color); },
        [](TPlayerMagic& Magic, TMagicColor Color) { Magic.LoseCapacity(Color); });
}

bool TCounterSpell::ChangeMagic(int Slot, int Count, TColorWeight WeightOf, TColorChange Change)
{
    TGamePlayer* Player = Players.GetPlayer(Slot);
    if (!Player)
        return false;
    for (int Done = 0; Done < Count; ++Done) {
        const TMagicColor Color =
            DrawMagicColor(Random, [&](TMagicColor Each) { return WeightOf(Player->Magic, Each); });
        if (Color == TMagicColor::None)
            return false;
        Change(Player->Magic, Color);
    }
    return true;
}

void TCounterSpell::RefillMagic(int Slot)
{
    if (TGamePlayer* Player = Players.GetPlayer(Slot))
        Player->Magic.Refill();
}

void TCounterSpell::GrantCapacity(int Slot)
{
    if (TGamePlayer* Player = Players.GetPlayer(Slot))
        TSpellGiving(Combat.Book, Random).GrantCapacity(Player->Magic);
}

void TCounterSpell::MagicGemReward(int Slot)
{
    TGamePlayer* Player = Players.GetPlayer(Slot);
    if (!Player || !Combat.WizardOf(*Player))
        return;

    TPawnStanding* Pawn = Combat.PawnOf(*Player);
    switch (DrawReward(Combat, *Player)) {
    case TriumphReward: ++Pawn->Triumphs; break;
    case SpellReward: TSpellGiving(Combat.Book, Random).GrantSpell(*Player); break;
    case RefillReward: RefillMagic(Slot); break;
    case CapacityReward: GrantCapacity(Slot); break;
    case FastStartReward:
        Pawn->FastStartStock = std::min(Pawn->FastStartStock + Reward::FastStarts, MaxFastStartStock);
        break;
    }
}

void TCounterSpell::ApplyHandicapRefills()
{
    for (const TGamePlayer& Player : Players.Active()) {
        const TPawnStanding* Pawn = Combat.PawnOf(Player);
        if (Player.IsHuman() || !Pawn)
            continue;
        const float Target = HandicapFill(*Pawn, Combat.Settings);
        bool HasRoom = true;
        while (HasRoom && Player.Magic.GetFillRatio() < Target)
            HasRoom = RefillGems(Player.Slot, 1);
    }
}

void TCounterSpell::GrantRandomEnchantment(int Slot)
{
    const TRuleBook& Book = Combat.Book;
    std::vector<TEnchantmentSpell> Grantable;
    std::vector<TEnchantmentSpell> Lacking;
    for (const TEnchantmentSpell& Each : EnchantmentSpells) {
        if (IsShortLived(Each.Kind) || IsNeverGrantedSpell(Book, Book.Spells.IndexOfKey(Each.Key)))
            continue;
        Grantable.push_back(Each);
        if (!Enchantments.HasKindFrom(Each.Kind, Slot))
            Lacking.push_back(Each);
    }

    const TEnchantmentSpell Drawn = Random.Pick(Lacking.empty() ? Grantable : Lacking);
    const int Spell = Book.Spells.IndexOfKey(Drawn.Key);
    if (Spell < 0 || !Players.GetPlayer(Slot))
        return;
    const int Strength =
        Drawn.Kind == SupressMagic ? GrantedSuppressionStrength : Book.Spells.GetSpell(Spell)->GetTotalCost();
    Enchantments.Add(Drawn.Kind, Spell, Strength, UntilRemoved, Slot);
    Combat.Listener().EnchantmentsChanged();
}

TCellColor TCounterSpell::RandomFreeColor(TCellColor Excluded)
{
    std::vector<TCellColor> Colors = Sequence(CellColorCount);
    std::erase(Colors, Excluded);
    for (const TEnchantment& Entry : Enchantments)
        if (Entry.Kind == ColorLock || Entry.Kind == Tranquillity)
            std::erase(Colors, Players.GetOriginColor(Entry.Caster));
    return Colors.empty() ? NoColor : Random.Pick(Colors);
}

void TCounterSpell::CastJusticeCall()
{
    int Removed = 0;
    for (int Slot = 0; Slot < SlotCount; ++Slot) {
        if (const int Shield = Enchantments.LastIndexOfKindFrom(Tranquillity, Slot); Shield >= 0) {
            Enchantments.Delete(Shield);
            ++Removed;
        } else {
            Removed += Enchantments.DeleteAllFrom(Slot);
        }
    }
    RefillGems(Self.Slot, Removed - 1);
    Map.UpdatePlayerAreas();
    Combat.Listener().EnchantmentsChanged();
}

} // namespace Game
