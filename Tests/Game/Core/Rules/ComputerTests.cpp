#include "Base/Lists.h"
#include "Game/Core/Rules/Computer/CastingRules.h"
#include "Game/Core/Rules/Computer/EnemyCasting.h"
#include "Game/Core/Rules/Computer/PlayerMoves.h"
#include "Game/Core/Rules/Magic/GameSpells.h"
#include "Game/Core/Rules/TextCombat.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/RandomCombat.h"

namespace Game {
namespace {

TEST(MoveLevels, ChooseAsOftenAsTheirLevelSays)
{
    struct TCase {
        int Level;
        const char* Board;
        double ChanceOfTwo;
        bool MultiCore = false;
    };
    const char* FourOrTwo = "5 2 2 2 2 0A 3 3 5 / 5 5 5 . . . . 5 5 / 5 5 5 5 5 5 5 5 1B";
    const char* ThreeOrOne = "1B 2 2 2 0A 3 4C";
    const char* MoreOrGem = "1B 2 2 2 0A 3g 4C";
    const char* SmallNowLargeLater = "1B 6 3 3 0A 2 5 5 5 5 5 5 6 4C";
    const TCase Cases[] = {
        {1, ThreeOrOne, 0.3},
        {2, ThreeOrOne, 0.5},
        {3, ThreeOrOne, 1},
        {3, FourOrTwo, 0.75},
        {4, ThreeOrOne, 0.6 + 0.4 * 0.3},
        {5, MoreOrGem, 0},
        {5, "1B 2b 2 2 0A 3 4C", 0},
        {6, "1B 2 0A 3 3 3 5 4C", 1},
        {10, "1B 2 0A 3 3 3 5 4C", 1},
        {7, "1B 2 0A 3 5 5 4C", 0},
        {8, SmallNowLargeLater, 0},
        {9, SmallNowLargeLater, 0},
        {9, "1B 7 8 6 3 3 0A 2 5 7 7 7 7 7 7 8 4C", 1, true},
        {9, "1B 4 8 7 3g 0A 2 5 6 6 4 5C", 0, true},
        {10, "1B 4 8 7 3g 0A 2 5 6 6 4 5C", 1, true},
    };
    for (const TCase& Case : Cases) {
        const bool Certain = Case.ChanceOfTwo == 0 || Case.ChanceOfTwo == 1;
        const double Seen = Frequency(Certain ? 10 : 1000, [&](std::uint64_t Seed) {
            TTextCombat Game(Case.Board, Seed);
            Game.Combat.Settings.MultiCore = Case.MultiCore;
            Game.Players[0].AILevel = Case.Level;
            while (TPlayerMoves(Game.Combat).MoveByLevel(false) == TMoveResult::Searching)
                Game.Combat.ExtremeAI.AwaitThreads();
            return Game.Players[0].Usage.GetColorUses(2) == 1;
        });
        EXPECT_NEAR(Seen, Case.ChanceOfTwo, 0.045) << "level " << Case.Level << " on " << Case.Board;
    }
}

TEST(MoveLevels, ThoseThatLookAheadBeatTheWeakest)
{
    for (const int Level : {5, 6, 7, 8}) {
        const double Won = Frequency(10, [&](std::uint64_t Seed) {
            TTextCombat Game("0", Seed);
            Game.Combat.Settings.NoSpellMode = true;
            Soak::SetUpCombat(Game.Combat, Soak::MakeRandomMap(Game.Random, {24, 24}, 2, 0), {1, Level});
            Game.Players[0].WizardIndex = Game.Players[1].WizardIndex = -1;
            Soak::PlayToEnd(Game.Combat);
            return Game.Players[1].Flags.Winner;
        });
        EXPECT_GT(Won, 0.75) << Level;
    }
}

void GivePawn(TTextCombat& Game, std::optional<int> ControlKind)
{
    Game.Combat.Pawns = {{ControlKind.value_or(0)}};
    Game.Players[0].MiniPlayerIndex = ControlKind ? 0 : -1;
}

TEST(Caster, CastsByTemperamentAndFullness)
{
    struct TCase {
        std::optional<int> ControlKind;
        int Gems;
        TCombatSettings Settings;
        double Chance;
    };
    const TCase Cases[] = {
        {Temperament::Gentle, 8, {}, 0.3},         {Temperament::Steady, 8, {}, 0.5},
        {Temperament::Fierce, 8, {}, 0.7},         {Temperament::Fierce, 4, {}, 0.35},
        {std::nullopt, 8, {.Difficulty = 1}, 0.6}, {Temperament::Fierce, 8, {.NoSpellMode = true}, 0},
    };
    for (const TCase& Case : Cases) {
        const double Seen = Frequency(1000, [&](std::uint64_t Seed) {
            TTextCombat Game("0A 2 3 4 1B", Seed);
            GivePawn(Game, Case.ControlKind);
            Game.Combat.Settings = Case.Settings;
            TPlayerMagic& Magic = Game.Players[0].Magic;
            Magic.Learn(Game.Spell("Indocrinate"));
            for (const TMagicColor Color : MagicColors) {
                Magic.SetCapacity(Color, 8);
                Magic.SetAmount(Color, Case.Gems);
            }
            TEnemyCaster(Game.Combat).TryCastSpell();
            return Game.Players.ExtraTurns == 1;
        });
        EXPECT_NEAR(Seen, Case.Chance, 0.045) << "case " << &Case - Cases;
    }
}

TEST(Caster, WeighsASpellByItsTemperament)
{
    struct TCase {
        const char* Key;
        const char* Board;
        const char* Takers; ///< Gentle, Steady, Fierce, No pawn.
        const char* GiveCode = "";
    };
    const char* Early = "0A 2 3 4 5 6 7 8 2 1B";
    const char* Winning = "0A 0 0 0 0 0 2 3 4 1B";
    const char* Losing = "2 0A 1 1 1 1 1 1 1 1B";
    const TCase Cases[] = {
        {"SpawnBomb", Early, "GS"},
        {"SpawnBomb", Early, "S", "digging"},
        {"SpawnBomb", Winning, "GSN"},
        {"SpawnBomb", Losing, "GSFN"},
        {"Indocrinate", Winning, "GSN"},
        {"SupressMagic", Winning, "GSFN"},
        {"Tranquillity", Winning, "GS"},
        {"Equilibrium", Early, "G"},
        {"Equilibrium", Losing, "GSFN"},
        {"Abundance", Losing, "GS"},
        {"GiveKey", "3 0A 2l 4 1B", "GSFN"},
        {"GiveKey", "3 0kA 2l 4 1B", "G"},
        {"Owebombs", "0A 2 2b 4 1B", "GSFN"},
        {"Owebombs", "0A 2 3 4b 1B", "G"},
        {"Lurebombs", "0A 2 3 4b 1B", "GSFN"},
        {"Transmute", Early, "GS"},
        {"Transmute", "0A 2 3g 4 1B", "GSFN"},
        {"Spellwrack", Early, "G"},
    };
    const std::pair<char, std::optional<int>> Kinds[] = {
        {'G', Temperament::Gentle}, {'S', Temperament::Steady}, {'F', Temperament::Fierce}, {'N', std::nullopt}};
    for (const TCase& Case : Cases) {
        TTextCombat Game(Case.Board);
        Game.Combat.Settings.GiveCode = Case.GiveCode;
        Game.Players[0].Magic.Learn(Game.Spell(Case.Key));
        EXPECT_TRUE(TEnemyCaster(Game.Combat).BuildCandidates().empty());

        Game.Players[0].Magic.Refill();
        std::string Takers;
        for (const auto& [Letter, ControlKind] : Kinds) {
            GivePawn(Game, ControlKind);
            Takers.append(TEnemyCaster(Game.Combat).BuildCandidates().size(), Letter);
        }
        EXPECT_EQ(Takers, Case.Takers) << Case.Key << " on " << Case.Board;
    }
}

TEST(Caster, HasOneRuleForEverySpell)
{
    std::vector<std::string_view> Judged;
    for (const TCastingRule& Rule : JudgeSpells(TTextCombat("0A").Combat))
        Judged.push_back(Rule.Key);
    EXPECT_THAT(Judged, testing::UnorderedElementsAreArray(AllSpellKeys()));
}

} // namespace
} // namespace Game
