#include "Game/Core/Rules/Magic/GameSpells.h"

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/AbundanceSpell.h"
#include "Game/Core/Rules/Magic/ColorshiftSpell.h"
#include "Game/Core/Rules/Magic/CounterSpell.h"
#include "Game/Core/Rules/Magic/MinorSpells.h"
#include "Game/Core/Rules/Magic/SpawnbombSpell.h"
#include "Game/Core/Rules/Magic/SpellRules.h"

namespace Game {
namespace {

/// What StealMagic pays when nobody knows anything worth stealing.
constexpr int ConsolationGems = 5;

void StealMagic(TCombat& Combat)
{
    if (!TSpawnbomb(Combat).StealSpell())
        TCounterSpell(Combat).RefillGems(Combat.Players.Current, ConsolationGems);
}

/// A spell that acts at once, as opposed to leaving an enchantment.
struct TInstantSpell {
    std::string_view Key;
    void (*Effect)(TCombat&);
};

constexpr TInstantSpell InstantSpells[] = {
    {"Indocrinate", [](TCombat& Combat) { ++Combat.Players.ExtraTurns; }},
    {"SpawnBomb", [](TCombat& Combat) { TSpawnbomb(Combat).CastSpawnBomb(); }},
    {"GiveKey", [](TCombat& Combat) { TGiveKey(Combat).CastGiveKey(); }},
    {"Colormelt", [](TCombat& Combat) { TColorshift(Combat).CastColormelt(); }},
    {"Alchemy", [](TCombat& Combat) { TAlchemy(Combat).CastAlchemy(); }},
    {"Colorflood", [](TCombat& Combat) { TSoftenSpell(Combat).CastColorflood(); }},
    {"Abundance", [](TCombat& Combat) { TAbundance(Combat).CastAbundance(); }},
    {"Whirlwind", [](TCombat& Combat) { TAbundance(Combat).CastWhirlwind(); }},
    {"Owebombs", [](TCombat& Combat) { TColorshift(Combat).CastOwebombs(); }},
    {"Lurebombs", [](TCombat& Combat) { TColorshift(Combat).CastLurebombs(); }},
    {"Bombsfree", [](TCombat& Combat) { TColorshift(Combat).CastBombsfree(); }},
    {"Bombwrack", [](TCombat& Combat) { TColorshift(Combat).CastBombwrack(); }},
    {"Unlock", [](TCombat& Combat) { TColorshift(Combat).CastUnlock(); }},
    {"Restart", [](TCombat& Combat) { TColorshift(Combat).CastRestart(); }},
    {"Equilibrium", [](TCombat& Combat) { TColorshift(Combat).CastEquilibrium(); }},
    {"Dynamite", [](TCombat& Combat) { TSpawnbomb(Combat).CastDynamite(); }},
    {"Armageddon", [](TCombat& Combat) { TSpawnbomb(Combat).CastArmageddon(); }},
    {"Vengeance", [](TCombat& Combat) { TSpawnbomb(Combat).CastVengeance(); }},
    {"Fertility", [](TCombat& Combat) { TSpawnbomb(Combat).CastFertility(); }},
    {"Transmute", [](TCombat& Combat) { TSpawnbomb(Combat).CastTransmute(); }},
    {"JusticeCall", [](TCombat& Combat) { TCounterSpell(Combat).CastJusticeCall(); }},
    {"Spellwrack", [](TCombat& Combat) { TColorshift(Combat).CastSpellwrack(); }},
    {"StealMagic", StealMagic},
    {"SpellBind", [](TCombat& Combat) { TColorshift(Combat).CastSpellBind(); }},
    {"WalkPath", [](TCombat& Combat) { TSpawnbomb(Combat).CastWalkPath(); }},
    {"Monopoly", [](TCombat& Combat) { TAbundance(Combat).CastMonopoly(Combat.Players.Current); }},
};

/// Keeps a new enchantment from working in the very turn in which it was cast.
void SitOutThisTurn(TTurnFlags& Flags, TEnchantmentKind Kind)
{
    using enum TEnchantmentKind;
    Flags.QuickeningDone |= Kind == Quickening;
    Flags.EquityGrowthDone |= Kind == EquityGrowth;
    Flags.FreeRefillDone |= Kind == Dominion;
    Flags.PestilenceDone |= Kind == Pestilence;
    Flags.ManaLeakDone |= Kind == ManaLeak;
    if (Kind == Stupefy) {
        Flags.StupefyChecked = true;
        Flags.StupefiedTurn = false;
    }
}

void TakeEffect(TCombat& Combat, std::string_view Key, int Spell)
{
    if (const TEnchantmentSpell* Lasting = FindEnchantmentSpell(Key)) {
        Combat.Enchantments.Add(Lasting->Kind, Spell, Lasting->Strength, Lasting->Turns, Combat.Players.Current);
        SitOutThisTurn(Combat.Flags, Lasting->Kind);

        // Tranquillity opens locked colours for the move that the caster has yet to make.
        Combat.Map.UpdatePlayerAreas();
        Combat.Listener().EnchantmentsChanged();
    }
    for (const TInstantSpell& Instant : InstantSpells)
        if (SameText(Instant.Key, Key))
            Instant.Effect(Combat);
}

} // namespace

std::vector<std::string_view> AllSpellKeys()
{
    std::vector<std::string_view> Keys;
    for (const TInstantSpell& Spell : InstantSpells)
        Keys.push_back(Spell.Key);
    for (const TEnchantmentSpell& Spell : EnchantmentSpells)
        Keys.push_back(Spell.Key);
    return Keys;
}

bool IsCounterable(std::string_view Key)
{
    return !SameText(Key, "JusticeCall") && !SameText(Key, "Spellwrack");
}

void PayAndCastSpell(TCombat& Combat, int Spell)
{
    TPlayerMagic& Magic = Combat.Players.GetCurrentPlayer().Magic;
    for (const TMagicColor Color : MagicColors)
        Magic.SetAmount(Color, Magic.GetAmount(Color) - EffectiveSpellCost(Combat, Spell, Color));
    Magic.CountSpellUse(Spell);
    Combat.Flags.SpellCastThisTurn = true;
    CastSpell(Combat, Combat.Book.Spells.GetSpell(Spell)->Key);
}

void CastSpell(TCombat& Combat, std::string_view Key)
{
    TGamePlayer& Caster = Combat.Players.GetCurrentPlayer();
    const int Spell = Combat.Book.Spells.IndexOfKey(Key);
    if (Spell >= 0)
        Caster.Usage.SpellsCast.push_back(Spell);

    TCounterSpell Counter(Combat);
    Counter.ApplyLeakage(Caster.Slot);
    const bool Countered = IsCounterable(Key) && !Combat.Enchantments.IsCurrentTranquil() && Counter.RollCounter();
    Combat.Listener().SpellCast(Spell, Countered);
    if (!Countered)
        TakeEffect(Combat, Key, Spell);
}

} // namespace Game
