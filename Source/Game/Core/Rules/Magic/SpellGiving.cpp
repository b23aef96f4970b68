#include "Game/Core/Rules/Magic/SpellGiving.h"

#include "Game/Core/Rules/Magic/SpellRules.h"
#include "Game/Core/Rules/Players/GamePlayer.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

// Common, uncommon, rare.
constexpr std::array CombatWeights{9.0f, 3.0f, 1.0f};
constexpr std::array WorldMapWeights{16.0f, 4.0f, 1.0f};

} // namespace

void TSpellGiving::GrantCapacity(TPlayerMagic& Magic)
{
    const TMagicColor Color = DrawMagicColor(
        Random, [&](TMagicColor Each) { return Magic.HasColor(Each) ? Ratio(1, Magic.GetCapacity(Each) + 1) : 0; });
    Magic.AddCapacity(Color, 1);
    Magic.SetAmount(Color, Magic.GetCapacity(Color));
}

void TSpellGiving::GrantSpell(TGamePlayer& Player)
{
    GrantSpell(Player.WizardIndex, Player.Magic, CombatWeights);
}

void TSpellGiving::GrantMiniPlayerSpell(int WizardIndex, TPlayerMagic& Magic)
{
    GrantSpell(WizardIndex, Magic, WorldMapWeights);
}

void TSpellGiving::GrantSpell(int WizardIndex, TPlayerMagic& Magic, const TClassWeights& Weights)
{
    TIntProbList Choices;
    for (const int Spell : LearnableSpells(Book, WizardIndex, Magic))
        Choices.Add(Spell, Weights[static_cast<int>(Book.Spells.GetSpell(Spell)->Class)]);
    if (Choices.IsEmpty())
        GrantCapacity(Magic);
    else
        Magic.Learn(Choices.Pick(Random));
}

} // namespace Game
