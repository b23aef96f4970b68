#include "Base/Lists.h"
#include "Game/Core/Rules/Magic/AbundanceSpell.h"
#include "Game/Core/Rules/Magic/GameSpells.h"
#include "Game/Core/Rules/TextCombat.h"

namespace Game {
namespace {

using enum TEnchantmentKind;
using enum TArtifactKind;

TEST(Spells, LeaveTheBoardAsDrawn)
{
    struct TCase {
        const char* Key;
        const char* Before;
        const char* After;
    };
    const TCase Cases[] = {
        {"SpawnBomb", "0A 2 3 4 5g 1B", "0 2 3 4b 5g 1"},
        {"SpawnBomb", "0A 1 1B", "0 1b 1"},
        {"Vengeance", "0A 2 1 1B 1 3", "0 2 1b 1 1 3"},
        {"Vengeance", "0A 2 3 1B", "0 2 3b 1"},
        {"Armageddon", "0A 2g 3 1B", "0 2g 3b 1"},
        {"Dynamite", "0A 2 3 1B", "0 2 3d 1"},
        {"Dynamite", "0A 2 3g 1B / 4 5 . 1", "0 2d 3g 1 / 4d 5d . 1"},
        {"Transmute", "0A 0g 4g 5 1B", "0 0g 2g 5 1"},
        {"Transmute", "3 4 4 3 3 / 4 4s 4 3 3 / 3 4 4 3 3", "3 2 2 3 3 / 2 2s 2 3 3 / 3 2 2 3 3"},
        {"WalkPath", "0A 2 2 2 2 2 2 2 1B", "0 0 0 0 0 0 2 2 1"},
        {"WalkPath", "0A 2 2g 2 1B", "0 0 2g 2 1"},
        {"GiveKey", "0A 2", "0k 2"},
        {"GiveKey", "0A 0 0", "0 0k 0"},
        {"Unlock", "0A 0q 2l 3q 1q 1B", "0 0 2 3q 1q 1"},
        {"Bombsfree", "0A 0b 2b 2k 1B", "0 0 2 2k 1"},
        {"Owebombs", "0A 2 2b 3 4b 5 1B", "0 0 0 3 0b 5 1"},
        {"Colorflood", "0A 2 2 3 3 / 0 3 3 3 1B", "0 0 0 3 3 / 0 3 3 3 1"},
        {"Colorflood", "0A 2 1B / 0 3 1", "0 2 1 / 0 3 1"},
    };
    for (const TCase& Case : Cases) {
        TTextCombat Game(Case.Before);
        Game.Cast(Case.Key);
        if (Game.Combat.Flags.OwebombsPending)
            Game.Combat.Manager.TurnStep();
        EXPECT_EQ(Game.Picture(), Case.After) << Case.Key << " on " << Case.Before;
    }
}

TEST(Spells, OnlyThreeEndTheTurn)
{
    EXPECT_EQ(AllSpellKeys().size(), 42u);
    for (const std::string_view Key : AllSpellKeys()) {
        TTextCombat Game(TwoShores());
        Game.Cast(Key);
        EXPECT_EQ(Game.Players.Current == 1, Key == "Colormelt" || Key == "Whirlwind" || Key == "Equilibrium") << Key;
    }
}

TEST(Spells, OfAnEasyComputerAreAimedTheWrongWay)
{
    TTextCombat Game("0A 2 3 1B");
    Game.Combat.Flags.EasyAICast = true;
    Game.Cast("SpawnBomb");
    EXPECT_EQ(Game.Picture(), "0 2b 3 1");
}

TEST(Spells, ArmageddonMinesOneFreeCellInTwenty)
{
    TTextCombat Game(TwoShores());
    Game.Cast("Armageddon");
    EXPECT_EQ(Game.Count(Bomb), 132 / 20);
}

TEST(Spells, FertilityLeavesEightGemsThreeOfThemGreen)
{
    TTextCombat Game("5A 4 4 4 4 4 4 4 4 8B");
    Game.Cast("Fertility");
    const TCellList Gems =
        Game.Map.Select([](const TBoardCell& Cell) { return Cell.HasGem && Cell.Color == GemCellColor(Cell.Gem()); });
    EXPECT_EQ(Gems.size(), 8u);
    EXPECT_THAT(Game.Picture(), testing::StartsWith("5 1g 1g 1g "));
    EXPECT_EQ(std::ranges::count(Game.Picture(), '1'), 3);
}

TEST(Spells, ColormeltTakesTheWholeFrontierInOneOfTheThreeBestColours)
{
    std::array<int, CellColorCount> Chosen{};
    for (std::uint64_t Seed = 1; Seed <= 150; ++Seed) {
        TTextCombat Game("2 2 2 2 0A 3 3 3 7 / 6 6 4 4 0 5 7 7 7 / 6 6 7 7 7 7 7 7 1B", Seed);
        Game.Players[0].DisableColor(7);
        CastSpell(Game.Combat, "Colormelt");
        while (Game.Combat.Matching.Tick() > 0) {
        }
        const TCellColor Color = Game.Players.GetOriginColor(0);
        ++Chosen[Color];
        EXPECT_EQ(Game.Map.Cells[(TPoint{5, 1})].Color, Color);
    }
    const auto Third = testing::AllOf(testing::Gt(30), testing::Lt(70));
    EXPECT_THAT(Chosen, testing::ElementsAre(0, 0, Third, Third, Third, 0, 0, 0, 0));
}

TEST(Spells, ReachExplosivesByWhereTheyLie)
{
    struct TCase {
        const char* Key;
        const char* Board;
        double Chance;
    };
    const TCase Cases[] = {
        {"Bombsfree", "0A 2 3b 1B", 0.6}, {"Bombsfree", "0A 2 1b 1B", 0.3}, {"Bombsfree", "0A 2d 1B", 0.5},
        {"Bombwrack", "0A 2b 1B", 1},     {"Bombwrack", "0A 2d 1B", 0.75},  {"Bombwrack", "0A 2 1b 1B", 0.6},
        {"Bombwrack", "0A 0b 1B", 0},
    };
    for (const TCase& Case : Cases) {
        const double Seen = Frequency(1000, [&](std::uint64_t Seed) {
            TTextCombat Game(Case.Board, Seed);
            CastSpell(Game.Combat, Case.Key);
            EXPECT_TRUE(Game.Log.Bombs + Game.Log.Dynamite == 0 || SameText(Case.Key, "Bombwrack"));
            return Game.Count(Bomb) + Game.Count(Dynamite) == 0;
        });
        EXPECT_NEAR(Seen, Case.Chance, 0.045) << Case.Key << " on " << Case.Board;
    }
}

TEST(Spells, LurebombsPaintsEachFreeBombForTheNearestEnemy)
{
    TTextCombat Game("1B 5 4b 5 0A 5 4b 5 2C");
    Game.Cast("Lurebombs");
    EXPECT_EQ(Game.Picture(), "1 5 1b 5 0 5 2b 5 2");
}

TEST(Spells, ThatRegrowAreasReachTheirSizes)
{
    const auto ClaimedAfter = [](std::string_view Key) {
        TTextCombat Game(TwoShores());
        CastSpell(Game.Combat, Key);
        while (Game.Combat.Matching.Tick() > 0) {
        }
        std::array<int, 2> Claimed{};
        for (const int Slot : {0, 1})
            for (const TPoint Pos : Game.Map.FindOwnedBy(Slot))
                Claimed[Slot] += Game.Map.Cells[Pos].Color == Slot;
        return Claimed;
    };
    EXPECT_THAT(ClaimedAfter("Whirlwind"), testing::ElementsAre(55, 55));
    EXPECT_THAT(ClaimedAfter("Monopoly"), testing::ElementsAre(testing::AnyOf(73, 74), 48));
}

TEST(Spells, TwoHeadStartsBothComeTrue)
{
    TTextCombat Game(DrawBoard({20, 20}, [](TPoint Pos) {
        return Pos == TPoint{0, 0} ? "0A" : Pos == TPoint{19, 19} ? "1B" : "2";
    }));
    Game.Map.ClearOwners();
    TAbundance(Game.Combat).GrowByMapSize(0);
    TAbundance(Game.Combat).GrowByMapSize(1);
    Game.Settle();
    EXPECT_GE(Game.Players[0].Area, 26);
    EXPECT_GE(Game.Players[1].Area, 26);
}

TEST(Spells, AbundanceWorksAThirdOfTheWayAcrossAndOnTheSmallestBoards)
{
    TTextCombat Game(TwoShores());
    CastSpell(Game.Combat, "Abundance");
    const TCellList Touched =
        Game.Map.Select([](const TBoardCell& Cell) { return Cell.Match.State != TMatchState::Idle; });
    EXPECT_GT(Touched.size(), 20u);
    for (const TPoint Pos : Touched)
        EXPECT_TRUE(Pos.X >= 5 && Pos.X < 5 + 20 / 3) << Pos.X;

    EXPECT_GT(Frequency(20,
                        [](std::uint64_t Seed) {
                            TTextCombat Tiny("0A 2", Seed);
                            CastSpell(Tiny.Combat, "Abundance");
                            return !Tiny.Map.IsIdle();
                        }),
              0);
}

TEST(Spells, RestartScramblesEveryAreaAndRenewsTheCastersMagic)
{
    TTextCombat Game(TwoShores());
    TPlayerMagic& Magic = Game.Players[0].Magic;
    Magic.CountSpellUse(Game.Spell("Unlock"));
    Game.Cast("Restart");
    EXPECT_LT(Game.Players[0].Area + Game.Players[1].Area, 20);
    EXPECT_EQ(Game.GemsOf(0), 45);
    EXPECT_EQ(Magic.GetSpellUses(Game.Spell("Unlock")), 0);
    EXPECT_EQ(Magic.GetSpellUses(Game.Spell("Restart")), 1);
}

TEST(Spells, EquilibriumGivesEveryAreaOneColour)
{
    TTextCombat Game("0A 0 . 1B . 2 2C");
    Game.Cast("Equilibrium");
    const std::string Picture = Game.Picture();
    EXPECT_EQ(std::ranges::count(Picture, Picture.front()), 5) << Picture;
}

TEST(Spells, BreakTheEnchantmentsTheyShould)
{
    using TEntries = std::vector<std::pair<TEnchantmentKind, int>>;
    struct TCase {
        const char* Key;
        TEntries Before;
        TEntries After;
        int Gems = 0;
    };
    const TCase Cases[] = {
        {"Spellwrack",
         {{Freeze, 1}, {Gunpowder, 1}, {Leakage, 0}, {GemLock, 1}},
         {{Freeze, 1}, {Gunpowder, 1}, {Leakage, 0}}},
        {"Spellwrack", {{Freeze, 1}, {Gunpowder, 1}}, {{Freeze, 1}}},
        {"Spellwrack", {{Freeze, 1}, {GemLock, 0}}, {{GemLock, 0}}},
        {"Spellwrack", {{GemLock, 1}, {Tranquillity, 1}}, {{GemLock, 1}}},
        {"SpellBind", {{Quickening, 1}}, {{Quickening, 0}}},
        {"SpellBind", {{Quickening, 1}, {Tranquillity, 1}}, {{Quickening, 1}}},
        {"JusticeCall", {{Freeze, 0}, {GemLock, 1}, {Freeze, 1}, {GemLock, 0}}, {}, 3},
        {"JusticeCall", {{Tranquillity, 1}, {GemLock, 1}, {Tranquillity, 1}}, {{Tranquillity, 1}, {GemLock, 1}}},
    };
    for (const TCase& Case : Cases) {
        for (std::uint64_t Seed = 1; Seed <= 8; ++Seed) {
            TTextCombat Game("0A 2 1B", Seed);
            for (const auto& [Kind, Caster] : Case.Before)
                Game.Enchant(Kind, Caster);
            Game.Cast(Case.Key);
            TEntries Left;
            for (const TEnchantment& Entry : Game.Combat.Enchantments)
                Left.emplace_back(Entry.Kind, Entry.Caster);
            EXPECT_EQ(Left, Case.After) << "case " << &Case - Cases;
            EXPECT_EQ(Game.GemsOf(0), Case.Gems);
        }
    }
}

TEST(Spells, StealMagicTakesWhatCanBeTaughtAndOtherwisePaysGems)
{
    TTextCombat Game("0A 1B");
    Game.Players[1].Magic.KnownSpells = {Game.Spell("Unlock"), Game.Spell("Armageddon")};
    Game.Cast("StealMagic");
    EXPECT_EQ(Game.GemsOf(0), 0);
    Game.Cast("StealMagic");
    EXPECT_EQ(Game.GemsOf(0), 5);
    EXPECT_THAT(Game.Players[0].Magic.KnownSpells, testing::ElementsAre(Game.Spell("Unlock")));
}

TEST(Spells, AlchemyFinishesABegunColourAndTurnsToBlueLast)
{
    TTextCombat Game("0A");
    TPlayerMagic& Magic = Game.Players[0].Magic;
    Magic.SetAmount(TMagicColor::Red, 1);
    Magic.SetAmount(TMagicColor::Blue, 1);
    for (int Cast = 1; Cast <= 36; ++Cast) {
        Game.Cast("Alchemy");
        EXPECT_EQ(Magic.GetAmount(TMagicColor::Red), std::min(1 + Cast, 9));
        EXPECT_EQ(Magic.GetAmount(TMagicColor::Blue), Cast < 36 ? 1 : 2);
    }
}

} // namespace
} // namespace Game
