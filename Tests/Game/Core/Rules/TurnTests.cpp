#include "Game/Core/Rules/QuickPlay.h"
#include "Game/Core/Rules/TextCombat.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/RandomCombat.h"

namespace Game {
namespace {

using enum TEnchantmentKind;
using testing::ElementsAre;

void Choose(TTextCombat& Game)
{
    Game.Combat.Manager.OfferedColor = Game.Players.GetCurrentPlayer().GetBestGainColor();
    ASSERT_TRUE(Game.Combat.Manager.CommitColorChoice());
    Game.RunToHuman();
}

TEST(Turn, WaitsForAHumanShowsItsOfferAndComesBackAfterTheComputer)
{
    TTextCombat Game(TwoShores());
    TGameManager& Manager = Game.Combat.Manager;
    Game.Players[1].AILevel = 3;
    Manager.OfferedColor = 4;
    Manager.Held = true;
    Game.Combat.Tick();
    EXPECT_FALSE(Manager.CommitColorChoice());

    Manager.Held = false;
    Game.RunToHuman();
    const auto Highlighted = [&] {
        Manager.UpdateHighlight();
        return Game.Map.Select([](const TBoardCell& Cell) { return Cell.FrontierHighlight; });
    };
    EXPECT_THAT(Highlighted(), testing::UnorderedElementsAreArray(Game.Players[0].Frontiers[4]));
    Manager.OfferedColor = NoColor;
    EXPECT_TRUE(Highlighted().empty());

    Choose(Game);
    EXPECT_EQ(Game.Players.Current, 0);
    EXPECT_GT(Game.Players[1].Area, 48);
    EXPECT_THAT(Game.Log.Prompts, ElementsAre(true, false));
}

TEST(Turn, AllowsOnePaidSpellWhichAnExtraTurnDoesNotRenew)
{
    TTextCombat Game(TwoShores());
    TGameManager& Manager = Game.Combat.Manager;
    const int Spell = Game.Spell("Indocrinate");
    Game.RunToHuman();
    EXPECT_FALSE(Manager.CommitSpellChoice(Spell));

    Game.Players[0].Magic.Refill();
    EXPECT_TRUE(Manager.CommitSpellChoice(Spell));
    EXPECT_EQ(Game.GemsOf(0), 45 - Game.Book.Spells.GetSpell(Spell)->GetTotalCost());
    EXPECT_EQ(Game.Players[0].Magic.GetSpellUses(Spell), 1);
    EXPECT_THAT(Game.Players[0].Usage.SpellsCast, ElementsAre(Spell));

    Choose(Game);
    EXPECT_EQ(Game.Players.Current, 0);
    EXPECT_FALSE(Manager.IsCastable(Spell));
    Choose(Game);
    Choose(Game);
    EXPECT_TRUE(Manager.IsCastable(Spell));
}

TEST(Turn, OpensALockedColourAsSoonAsTheHumanTurnsTranquil)
{
    TTextCombat Game("1 0A 2 4 1B / 3 0 5 4 1");
    Game.Enchant(ColorLock, 1);
    Game.Players[0].Magic.Refill();
    Game.RunToHuman();
    ASSERT_EQ(Game.Players[0].GetMoveGain(1), Unavailable);

    ASSERT_TRUE(Game.Combat.Manager.CommitSpellChoice(Game.Spell("Tranquillity")));
    Game.Combat.Tick();
    EXPECT_EQ(Game.Players[0].GetMoveGain(1), 1);
}

TEST(Turn, OfASkippedHumanIsPlayedLessWellInAnEasyScenario)
{
    const auto TakesTheLargerGain = [](bool EasyMode) {
        return Frequency(200, [&](std::uint64_t Seed) {
            TTextCombat Game("1B 2 2 2 0A 3 4C", Seed);
            Game.Combat.Settings.EasyMode = EasyMode;
            Game.Combat.Manager.SkipMode = true;
            Game.Combat.Tick();
            return Game.Players[0].Usage.GetColorUses(2) == 1;
        });
    };
    EXPECT_EQ(TakesTheLargerGain(false), 1);
    EXPECT_NEAR(TakesTheLargerGain(true), 0.5, 0.1);
}

TEST(Turn, OfADazedHumanIsPlayedForIt)
{
    const auto RoundsAsked = [](std::string_view Curse, bool Tranquil) {
        TTextCombat Game(TwoShores());
        if (Tranquil)
            Game.Enchant(Tranquillity, 1);
        Game.Cast(Curse);
        std::vector<int> Rounds;
        for (Game.RunToHuman(); Game.Combat.CombatRound < 5; Choose(Game))
            if (Game.Players.Current == 1)
                Rounds.push_back(Game.Combat.CombatRound);
        return Rounds;
    };
    EXPECT_THAT(RoundsAsked("Lobotomy", false), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(RoundsAsked("Stupefy", false), ElementsAre(1, 2, 4));
    EXPECT_THAT(RoundsAsked("Stupefy", true), ElementsAre(0, 1, 2, 3, 4));
}

TEST(Turn, BringsTheGrowthOrLossOfAnEnchantmentOnce)
{
    struct TCase {
        TEnchantmentKind Kind;
        std::vector<int> Casters;
        int Change;
    };
    // The player holds 60 cells with 12 on the border; its enemy holds 48.
    const TCase Cases[] = {
        {Quickening, {0}, 3 + 2},   {Quickening, {0, 0}, 6 + 4},   {Quickening, {1}, 0},
        {EquityGrowth, {0}, 3 + 2}, {EquityGrowth, {0, 0, 0}, 10}, {ColorLock, {0, 0}, 2},
        {Pestilence, {1}, -12 / 5}, {Pestilence, {0}, 0},
    };
    for (const TCase& Case : Cases) {
        TTextCombat Game(TwoShores());
        for (const int Caster : Case.Casters)
            Game.Enchant(Case.Kind, Caster);
        Game.RunToHuman();
        EXPECT_EQ(Game.Players[0].Area - 60, Case.Change) << static_cast<int>(Case.Kind);
    }

    TTextCombat JustCast(TwoShores());
    JustCast.Cast("Quickening");
    JustCast.RunToHuman();
    EXPECT_EQ(JustCast.Players[0].Area, 60);
}

TEST(Turn, IsNotLostToTheBombsThatItLured)
{
    TTextCombat Game(TwoShores());
    Game.Map.Cells[{17, 5}].PlaceArtifact(TArtifactKind::Bomb);
    Game.Enchant(DoomMastery, 1);
    Game.Enchant(Gunpowder, 0);
    Game.Players[0].AILevel = 3;
    Game.Combat.Flags.SpellCastThisTurn = true;
    Game.Cast("Lurebombs");
    Game.Combat.Tick();
    EXPECT_EQ(Game.Log.Bombs, 1);
    EXPECT_EQ(Game.GemsOf(0), 2);

    while (Game.Players.Current == 0)
        Game.Combat.Tick();
    Game.Settle();
    EXPECT_GT(Game.Players[0].Area, 60);
}

TEST(Combat, EndsWhenNobodyCanMoveOrTheRoundsRunOut)
{
    TTextCombat Full("0A 2 3 3 1B");
    Full.RunToHuman();
    EXPECT_TRUE(Full.Combat.Manager.CombatOver);
    EXPECT_EQ(Full.Picture(), "2 2 3 3 3");

    TTextCombat Islands("0A . 1B . 2 . 3");
    Islands.RunToHuman();
    EXPECT_EQ(Islands.Combat.CombatRound, 2 * (7 + 1) + 1);
}

TEST(Combat, IsWonByTheBestSideButNeverByAGuardian)
{
    TTextCombat Game("0A 1B 1 2C 2 2 3D 3");
    Game.Players[0].Team = Game.Players[1].Team = 3;
    Game.Players[2].Flags.Guardian = true;
    Game.Players.RecordCombatResult();

    std::vector<std::tuple<int, bool, int>> Results;
    for (const TGamePlayer& Player : Game.Players.Active())
        Results.emplace_back(Player.TeamScore, Player.Flags.Winner, Player.Usage.CombatsNotWon);
    EXPECT_THAT(Results, ElementsAre(std::tuple(3, true, 0), std::tuple(3, true, 0), std::tuple(3, false, 1),
                                     std::tuple(2, false, 1)));
    EXPECT_EQ(Game.Players[3].Usage.BoardShare, 0.25f);
}

TEST(Combat, BrokenOffAtAnyTickLeavesNothingToTheNext)
{
    const auto PlayAfter = [](std::uint64_t EarlierSeed, int EarlierTicks) {
        TTextCombat Game("0", EarlierSeed);
        Soak::SetUpRandomCombat(Game.Combat);
        for (int Tick = 0; Tick < EarlierTicks; ++Tick)
            Soak::AutoTick(Game.Combat);
        Game.Players.ExtraTurns = EarlierTicks % 2;

        Game.Random = TRandom(7);
        Game.Combat.Settings = {};
        Soak::SetUpCombat(Game.Combat, Soak::MakeRandomMap(Game.Random, {9, 9}, 3, 0.1f), {0, 3, 8});
        Soak::PlayToEnd(Game.Combat);
        return std::pair(Game.Picture(), Game.Random.Bits());
    };
    for (int Earlier = 1; Earlier <= 20; ++Earlier)
        EXPECT_EQ(PlayAfter(Earlier, Earlier * 37), PlayAfter(1, 0)) << Earlier;
}

TEST(QuickPlay, SeatsOneHumanAndComputersWithTheWizardsOnOffer)
{
    TTextCombat Game("0");
    Game.Book.Wizards = {};
    Game.Book.Wizards.Add({.Key = "Locked", .KeyCode = "later"});
    Game.Book.Wizards.Add({.Key = "Reserved", .Name = "eve"});
    Game.Book.Wizards.Add({.Key = "Hidden", .ShowCheat = "word"});
    Game.Book.Wizards.Add({.Key = "Beast", .HumanCheat = "word"});
    Game.Book.Wizards.Add({.Key = "Hero"});
    Game.Combat.LoadMap(Soak::MakeRandomMap(Game.Random, {12, 12}, 3, 0));
    SetupQuickPlay(Game.Combat);

    std::vector<int> Wizards;
    for (const TGamePlayer& Player : Game.Players.Active()) {
        Wizards.push_back(Player.WizardIndex);
        EXPECT_TRUE(Player.Slot == 0 ? Player.IsHuman() : Player.AILevel >= 3 && Player.AILevel <= 10);
        EXPECT_GT(Player.Area, 0);
    }
    EXPECT_THAT(Wizards, ElementsAre(4, 3, 0));
    EXPECT_EQ(Game.Map.Select([](const TBoardCell& Cell) { return Cell.HasGem; }).size(), 20u);
}

} // namespace
} // namespace Game
