#include "Game/Core/Rules/Magic/SpellRules.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellGiving.h"

namespace Game {
namespace {

constexpr std::string_view NeverGrantedKeys[] = {"Vengeance",  "Armageddon", "Quickening",  "Tranquillity", "Leakage",
                                                 "Spellwrack", "Stupefy",    "Dominion",    "Restart",      "SpellBind",
                                                 "Pestilence", "StealMagic", "Equilibrium", "ManaLeak"};

/// By spell class, then for a wizard of one, two and more colours.
constexpr int BaseCharges[3][3] = {{5, 4, 3}, {4, 3, 2}, {3, 2, 1}};
constexpr int DefaultCharges = 4;

constexpr int StartingGems = 2;
constexpr int StartingSpells = 6;

/// Masteries only cheapen a colour that costs more than this.
constexpr int MasteryThreshold = 1;

const TWizard* WizardOfSlot(const TCombat& Combat, int Slot)
{
    const TGamePlayer* Player = Combat.Players.GetPlayer(Slot);
    return Player ? Combat.WizardOf(*Player) : nullptr;
}

/// Where a GemLock's surcharge falls: on blue, or on another colour for a wizard without it.
TMagicColor SurchargedColor(const TRuleBook& Book, int Spell, const TWizard* Wizard)
{
    const auto Costs = [&](TMagicColor Color) { return SpellCost(Book, Spell, Color, Wizard) > 0; };
    if (!Wizard || Costs(TMagicColor::Blue))
        return TMagicColor::None;
    if (Wizard->Magic.HasColor(TMagicColor::Blue))
        return TMagicColor::Blue;

    auto Colors = MagicColors;
    std::ranges::rotate(Colors, std::ranges::find_if(Colors, Costs));
    for (const bool MayCost : {false, true})
        for (const TMagicColor Color : Colors)
            if (Wizard->Magic.HasColor(Color) && (MayCost || !Costs(Color)))
                return Color;
    return TMagicColor::None;
}

} // namespace

int SpellCost(const TRuleBook& Book, int Spell, TMagicColor Color, const TWizard* Wizard)
{
    const TSpellEntry* Entry = Book.Spells.GetSpell(Spell);
    if (!Entry)
        return 0;
    int Cost = Entry->GetCost(Color);
    if (!Wizard)
        return Cost;
    for (const TSpellCostAdjust& Adjust : Wizard->SpellCostAdjusts)
        if (Adjust.Spell == Spell && Adjust.Color == Color)
            Cost += Adjust.Adjust;
    return std::max(Cost, 0);
}

int SpellCostForSlot(const TCombat& Combat, int Slot, int Spell, TMagicColor Color)
{
    return SpellCost(Combat.Book, Spell, Color, WizardOfSlot(Combat, Slot));
}

TMagicColor DominantCostColor(const TRuleBook& Book, int Spell, const TWizard* Wizard, int Threshold)
{
    const auto CostIn = [&](TMagicColor Color) { return SpellCost(Book, Spell, Color, Wizard); };
    const TMagicColor Dearest = std::ranges::max(MagicColors, {}, CostIn);
    return CostIn(Dearest) > Threshold ? Dearest : TMagicColor::None;
}

int SpellCostWithMastery(const TRuleBook& Book, int Spell, TMagicColor Color, const TWizard* Wizard)
{
    const int Cost = SpellCost(Book, Spell, Color, Wizard);
    const bool Mastered = Cost > 0 && Wizard && Wizard->HasAbility(TWizardAbility::ColorMastery)
                          && Color == DominantCostColor(Book, Spell, Wizard, MasteryThreshold);
    return Mastered ? Cost - 1 : Cost;
}

int EffectiveSpellCost(const TCombat& Combat, int Spell, TMagicColor Color)
{
    const TRuleBook& Book = Combat.Book;
    const TEnchantments& Enchantments = Combat.Enchantments;
    const TWizard* Wizard = WizardOfSlot(Combat, Combat.Players.Current);

    int Base = SpellCostWithMastery(Book, Spell, Color, Wizard);
    if (Enchantments.HasKindFromCurrent(TEnchantmentKind::Dominion)) {
        const bool Waived = Base < 2 && Color != DominantCostColor(Book, Spell, Wizard, 0);
        Base = Waived ? 0 : (Base + 1) / 2;
    }

    int Cost = Base;
    if (Color == DominantCostColor(Book, Spell, Wizard, MasteryThreshold))
        Cost -= Enchantments.CountFriendlyKind(TEnchantmentKind::GemMastery);
    if (Color == SurchargedColor(Book, Spell, Wizard))
        Cost += Enchantments.CountEnemyKind(TEnchantmentKind::GemLock);
    return Base > 0 ? std::max(Cost, 1) : Cost;
}

int SpellCharges(const TRuleBook& Book, int Spell, const TWizard* Wizard)
{
    const TSpellEntry* Entry = Book.Spells.GetSpell(Spell);
    if (!Entry || !Wizard)
        return DefaultCharges;

    const int Column = std::clamp(Wizard->GetColorCount(), 1, 3) - 1;
    int Charges = SameText(Entry->Key, "Restart") ? 1 : BaseCharges[static_cast<int>(Entry->Class)][Column];
    for (const TSpellUsageAdjust& Adjust : Wizard->SpellUsageAdjusts)
        if (Adjust.Spell == Spell)
            Charges += Adjust.Adjust;
    return std::max(Charges, 1);
}

bool HasChargeLeft(const TCombat& Combat, int Slot, int Spell)
{
    const TGamePlayer* Player = Combat.Players.GetPlayer(Slot);
    return Player && Player->Magic.HasUsesLeft(Spell, SpellCharges(Combat.Book, Spell, Combat.WizardOf(*Player)));
}

bool CanCast(const TCombat& Combat, int Spell)
{
    const TGamePlayer& Player = Combat.Players.GetCurrentPlayer();
    return Combat.Book.Spells.GetSpell(Spell) && HasChargeLeft(Combat, Player.Slot, Spell)
           && std::ranges::all_of(MagicColors, [&](TMagicColor Color) {
                  return Player.Magic.GetAmount(Color) >= EffectiveSpellCost(Combat, Spell, Color);
              });
}

bool IsNeverGrantedSpell(const TRuleBook& Book, int Spell)
{
    const TSpellEntry* Entry = Book.Spells.GetSpell(Spell);
    return Entry && ContainsText(NeverGrantedKeys, Entry->Key);
}

bool IsSpellAllowedForWizard(const TRuleBook& Book, int WizardIndex, int Spell)
{
    const TSpellEntry* Entry = Book.Spells.GetSpell(Spell);
    const TWizard* Wizard = Book.Wizards.GetWizard(WizardIndex);
    return Entry && !IsNeverGrantedSpell(Book, Spell)
           && (Entry->UseCode.empty() || Book.KeyCodes.HasKey(Entry->UseCode))
           && !(Wizard && Contains(Wizard->DisabledSpells, Spell));
}

bool IsSpellUsable(const TRuleBook& Book, int WizardIndex, int Spell, const TPlayerMagic& Magic)
{
    const TWizard* Wizard = Book.Wizards.GetWizard(WizardIndex);
    return Wizard && IsSpellAllowedForWizard(Book, WizardIndex, Spell)
           && std::ranges::all_of(MagicColors, [&](TMagicColor Color) {
                  return SpellCost(Book, Spell, Color, Wizard) <= 0 || Magic.HasColor(Color);
              });
}

bool IsSpellGrantable(const TRuleBook& Book, int WizardIndex, int Spell, const TPlayerMagic& Magic)
{
    const TWizard* Wizard = Book.Wizards.GetWizard(WizardIndex);
    const auto HasCapacity = [&](TMagicColor Color) {
        return SpellCostWithMastery(Book, Spell, Color, Wizard) <= std::max(Magic.GetCapacity(Color), 0);
    };
    return IsSpellAllowedForWizard(Book, WizardIndex, Spell)
           && (!Wizard || std::ranges::all_of(MagicColors, HasCapacity));
}

std::vector<int> LearnableSpells(const TRuleBook& Book, int WizardIndex, const TPlayerMagic& Magic)
{
    std::vector<int> Spells = Sequence(Book.Spells.Count());
    std::erase_if(Spells,
                  [&](int Spell) { return Magic.Knows(Spell) || !IsSpellGrantable(Book, WizardIndex, Spell, Magic); });
    return Spells;
}

float SpellCollectionRatio(const TRuleBook& Book, int WizardIndex, const TPlayerMagic& Magic)
{
    const int Usable = CountWhere(Sequence(Book.Spells.Count()),
                                  [&](int Spell) { return IsSpellUsable(Book, WizardIndex, Spell, Magic); });
    return std::min(Ratio(CountOf(Magic.KnownSpells), Usable), 1.0f);
}

std::vector<int> StealableSpells(const TCombat& Combat)
{
    const TGamePlayer& Thief = Combat.Players.GetCurrentPlayer();
    std::vector<int> Spells = LearnableSpells(Combat.Book, Thief.WizardIndex, Thief.Magic);
    std::erase_if(Spells, [&](int Spell) {
        return std::ranges::none_of(Combat.Players.Active(),
                                    [&](const TGamePlayer& Each) { return Each.Magic.Knows(Spell); });
    });
    return Spells;
}

bool HasGrantableSpellLeft(const TCombat& Combat, int Slot)
{
    const TGamePlayer* Player = Combat.Players.GetPlayer(Slot);
    return Player && !LearnableSpells(Combat.Book, Player->WizardIndex, Player->Magic).empty();
}

void GrantAllSpells(TCombat& Combat, int Slot)
{
    if (TGamePlayer* Player = Combat.Players.GetPlayer(Slot))
        for (const int Spell : LearnableSpells(Combat.Book, Player->WizardIndex, Player->Magic))
            Player->Magic.Learn(Spell);
}

void SetupSlot(TCombat& Combat, int Slot, int WizardIndex)
{
    TGamePlayer* Player = Combat.Players.GetPlayer(Slot);
    if (!Player)
        return;
    const TWizard* Wizard = Combat.Book.Wizards.GetWizard(WizardIndex);
    Player->Active = true;
    Player->Flags = {};
    Player->ResetTurnGain();
    Player->WizardIndex = Wizard ? WizardIndex : -1;
    Player->Name = Wizard ? Wizard->Name : "Player " + std::to_string(Slot + 1);
    Player->Magic.Reset();
    if (Wizard)
        Player->Magic.Assign(Wizard->Magic);
}

void GiveStartingMagic(TCombat& Combat, int Slot)
{
    TGamePlayer* Player = Combat.Players.GetPlayer(Slot);
    if (!Player)
        return;
    for (const TMagicColor Color : MagicColors) {
        if (Player->Magic.HasColor(Color)) {
            Player->Magic.SetCapacity(Color, StartingGems);
            Player->Magic.SetAmount(Color, StartingGems);
        }
    }
    for (int Granted = 0; Granted < StartingSpells; ++Granted)
        TSpellGiving(Combat.Book, Combat.Random).GrantSpell(*Player);
}

} // namespace Game
