#include "Game/Core/Rules/Computer/EnemyCasting.h"

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Computer/CastingRules.h"
#include "Game/Core/Rules/Magic/GameSpells.h"
#include "Game/Core/Rules/Magic/SpellRules.h"

namespace Game {
namespace {

float Eagerness(const TPawnStanding* Pawn, float Difficulty)
{
    if (!Pawn)
        return Difficulty * 0.2f + 0.4f;
    if (Pawn->ControlKind == Temperament::Fierce)
        return 0.7f;
    return Pawn->ControlKind == Temperament::Gentle ? 0.3f : 0.5f;
}

/// In the scenarios that teach the game, gentle opponents lay no explosives.
bool IsTooHarsh(std::string_view SpellKey, std::string_view GiveCode)
{
    return ContainsText(std::array{"SpawnBomb", "Dynamite"}, SpellKey)
           && ContainsText(std::array{"Digging", "OpenFields"}, GiveCode);
}

bool Suits(std::string_view Key, const std::vector<TCastingRule>& Rules, const TPawnStanding* Pawn)
{
    const auto Rule = std::ranges::find_if(Rules, [&](const TCastingRule& Each) { return SameText(Each.Key, Key); });
    if (Rule == Rules.end())
        return true;
    if (!Pawn)
        return Rule->NoPawn;
    if (Pawn->ControlKind == Temperament::Fierce)
        return Rule->Fierce;
    return Pawn->ControlKind != Temperament::Steady || Rule->Steady;
}

} // namespace

float TEnemyCaster::CastChance() const
{
    const float Fullness = Self.Magic.GetTotalCapacity() > 0 ? Self.Magic.GetFillRatio() : 0;
    return Eagerness(Combat.PawnOf(Self), Combat.Settings.Difficulty) * Fullness;
}

std::vector<int> TEnemyCaster::BuildCandidates() const
{
    std::vector<int> Spells = Self.Magic.KnownSpells;
    std::erase_if(Spells, [&](int Spell) { return !CanCast(Combat, Spell); });
    if (Spells.empty())
        return Spells;

    const TPawnStanding* Pawn = Combat.PawnOf(Self);
    const bool Gentle = Pawn && Pawn->ControlKind == Temperament::Gentle;
    const std::vector<TCastingRule> Rules = Combat.WizardOf(Self) ? JudgeSpells(Combat) : std::vector<TCastingRule>();
    std::erase_if(Spells, [&](int Spell) {
        const std::string& Key = Combat.Book.Spells.GetSpell(Spell)->Key;
        return Gentle ? IsTooHarsh(Key, Combat.Settings.GiveCode) : !Suits(Key, Rules, Pawn);
    });
    return Spells;
}

void TEnemyCaster::TryCastSpell()
{
    if (!Random.Chance(CastChance()) || Combat.Settings.NoSpellMode)
        return;
    const std::vector<int> Candidates = BuildCandidates();
    if (Candidates.empty())
        return;
    Combat.Flags.EasyAICast = Combat.Settings.EasyMode;
    PayAndCastSpell(Combat, Random.Pick(Candidates));
    Combat.Flags.EasyAICast = false;
}

} // namespace Game
