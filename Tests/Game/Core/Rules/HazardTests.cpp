#include "Game/Core/Rules/Board/MapBridges.h"
#include "Game/Core/Rules/Board/MapDynamite.h"
#include "Game/Core/Rules/Board/MapQuakes.h"
#include "Game/Core/Rules/TextCombat.h"

namespace Game {
namespace {

using enum TEnchantmentKind;

TEST(Bomb, GoesOffAtTheEndOfTheTurnThatTakesItUnlessItsOwnerMastersDoom)
{
    const auto Explosions = [](auto Prepare) {
        TTextCombat Game("0A 2b 3 4b 3 1B");
        Prepare(Game);
        Game.Move(2);
        return Game.Log.Bombs;
    };
    EXPECT_EQ(Explosions([](TTextCombat&) {}), 1);
    EXPECT_EQ(Explosions([](TTextCombat& Game) { Game.Enchant(DoomMastery, 1); }), 1);
    EXPECT_EQ(Explosions([](TTextCombat& Game) { Game.Enchant(DoomMastery, 0); }), 0);
    EXPECT_EQ(
        Explosions([](TTextCombat& Game) { Game.Players[0].WizardIndex = Game.Book.Wizards.IndexOfKey("GolemRed"); }),
        0);
}

TEST(Bomb, ScramblesNearCellsAndSparesFarOnesAndOrigins)
{
    const auto Changed = [](int Distance) {
        return Frequency(300, [&](std::uint64_t Seed) {
            TTextCombat Game("0b 0 0A 0 0 0 0 0 0 0 0 0 0 0", Seed);
            Game.Map.DetonateBombs();
            while (Game.Combat.Matching.Tick() > 0) {
            }
            return Game.Map.Cells[{Distance, 0}].Color != 0;
        });
    };
    EXPECT_EQ(Changed(2), 0);
    EXPECT_NEAR(Changed(8), 8 / 9.0, 0.06);
    EXPECT_NEAR(Changed(10), 4 / 9.0, 0.08);
    EXPECT_EQ(Changed(12), 0);
}

TEST(Gunpowder, StrengthensExplosivesAndPaysForEveryBomb)
{
    TTextCombat Game("0A 2b 3 3 1B");
    Game.Map.DynamiteStrength = 0;
    EXPECT_EQ(Game.Map.GetBombStrength(), 12);
    Game.Enchant(Gunpowder, 1);
    EXPECT_EQ(Game.Map.GetBombStrength(), 17);
    Game.Enchant(Gunpowder, 1);
    EXPECT_EQ(Game.Map.GetBombStrength(), 18);
    EXPECT_EQ(Game.Map.GetDynamiteStrength(), 1);

    Game.Move(2);
    EXPECT_EQ(Game.GemsOf(1), 2);
}

TEST(RoundEnd, RecoloursTheRegionOfAFreeBombAndSetsItOffIfThatHandsItToSomeone)
{
    int HandedOver = 0;
    for (std::uint64_t Seed = 1; Seed <= 40; ++Seed) {
        TTextCombat Game("0A 2 4 4b 3 1B", Seed);
        Game.Move(2);
        ASSERT_EQ(Game.Picture(), "2 2 4 4b 3 1");
        Game.Move(3);
        if (Game.Log.Bombs > 0) {
            ++HandedOver;
            continue;
        }
        const TCellColor Color = Game.Map.Cells[{3, 0}].Color;
        EXPECT_THAT(Color, testing::Not(testing::AnyOf(2, 3, 4)));
        EXPECT_EQ(Game.Map.Cells[(TPoint{2, 0})].Color, Color);
    }
    EXPECT_GT(HandedOver, 0);
}

TEST(Dynamite, GoesOffByAChanceThatGunpowderRaises)
{
    const auto Chance = [](const char* Board, int Gunpowders, void (TMapDynamite::*Detonate)()) {
        return Frequency(2000, [&](std::uint64_t Seed) {
            TTextCombat Game(Board, Seed);
            for (int Entry = 0; Entry < Gunpowders; ++Entry)
                Game.Enchant(Gunpowder, 0);
            (TMapDynamite(Game.Combat).*Detonate)();
            return Game.Log.Dynamite > 0;
        });
    };
    EXPECT_NEAR(Chance("0A 0d", 0, &TMapDynamite::DetonateOwned), 0.25, 0.03);
    EXPECT_NEAR(Chance("0A 0d", 2, &TMapDynamite::DetonateOwned), 0.578, 0.03);
    EXPECT_EQ(Chance("0A 2d", 2, &TMapDynamite::DetonateOwned), 0);
    EXPECT_NEAR(Chance("0A 2d", 2, &TMapDynamite::DetonateSpontaneous), 0.102, 0.02);
}

TEST(Dynamite, IsStoppedByGemsAndByItsStrengthAndSparesMastersOfDoom)
{
    const auto EverChanges = [](const char* Board, int Strength, int Column) {
        return 0 < Frequency(20, [&](std::uint64_t Seed) {
                   TTextCombat Game(Board, Seed);
                   Game.Map.DynamiteStrength = Strength;
                   Game.Enchant(DoomMastery, 1);
                   TMapDynamite(Game.Combat).Explode({0, 0});
                   while (Game.Combat.Matching.Tick() > 0) {
                   }
                   return Game.Map.Cells[{Column, 0}].Color != 2;
               });
    };
    EXPECT_TRUE(EverChanges("2d 2 2", 16, 2));
    EXPECT_FALSE(EverChanges("2d 2 2", 1, 1));
    EXPECT_FALSE(EverChanges("2d 2g 2", 16, 2));
    EXPECT_TRUE(EverChanges("3d 2 2A", 16, 1));
    EXPECT_FALSE(EverChanges("3d 2 2A", 16, 2));
    EXPECT_FALSE(EverChanges("3d 2 2B", 16, 1));
}

TEST(Quake, StepsOntoABareCellUnlessFrozen)
{
    struct TCase {
        const char* Board;
        TCellList After;
    };
    const TCase Cases[] = {
        {"3g 2q 4", {{2, 0}}},
        {"3g 2q 4l", {{1, 0}}},
        {"2q 4 3q", {{1, 0}, {2, 0}}},
        {"0kA 0q 4 1B", {{1, 0}}},
    };
    for (const TCase& Case : Cases) {
        TTextCombat Game(Case.Board);
        Game.Players[0].Team = Game.Players[1].Team = 0;
        Game.Enchant(Freeze, 1);
        TMapQuakes(Game.Combat).MoveQuakes();
        EXPECT_EQ(Game.Map.FindArtifacts(TArtifactKind::Quake), Case.After) << Case.Board;
    }
}

TEST(Bridge, SlidesAlongWallsOnlyAndGivesWayWhenTwoWantOneGap)
{
    struct TCase {
        const char* Before;
        int Rounds;
        const char* After;
    };
    const TCase Cases[] = {
        {"2r # # 3", 1, "# 2r # 3"}, {"2r # # 3", 2, "# # 2r 3"}, {"2r # # 3", 3, "# 2r # 3"},
        {"2r . 3", 1, "2r . 3"},     {"2r # 3r", 1, "2r # 3r"},   {"1B 1r #", 1, "1 1r #"},
    };
    for (const TCase& Case : Cases) {
        TTextCombat Game(Case.Before);
        Game.Enchant(Freeze, 1);
        for (int Round = 0; Round < Case.Rounds; ++Round)
            TMapBridges(Game.Combat).MoveBridges();
        EXPECT_EQ(Game.Picture(), Case.After) << Case.Before << " after " << Case.Rounds;
    }
}

TEST(Bridge, ThatHasComeBesideALargeSlotOutlastsTheFlashThatTakesIt)
{
    const TPoint Slot[] = {{2, 0}, {3, 0}, {2, 1}};
    TTextCombat Game("2 0 0s 0 / 1r # 0 0 / 1A 1 3 3");
    for (const TPoint Ring : std::span(Slot).subspan(1))
        Game.Map.Cells[Ring].Kind = TCellKind::SlotRing;
    TMapBridges(Game.Combat).MoveBridges();
    ASSERT_EQ(Game.Picture(), "2 0 0s 0 / # 1r 0 0 / 1 1 3 3");

    Game.Move(0);
    EXPECT_EQ(Game.Count(TArtifactKind::Bridge), 1);
    for (const TPoint Pos : Slot)
        EXPECT_TRUE(Game.Map.Cells[Pos].IsBare()) << Pos.X << ", " << Pos.Y;
}

} // namespace
} // namespace Game
