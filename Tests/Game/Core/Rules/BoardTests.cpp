#include "Base/Lists.h"
#include "Game/Core/Rules/Board/GemPlacing.h"
#include "Game/Core/Rules/TextCombat.h"
#include "Soak/Simulation/RandomCombat.h"

namespace Game {
namespace {

using testing::ElementsAre;

TEST(Move, RecoloursTheAreaJoinsWhatItTouchesAndCapturesWhatItEncloses)
{
    struct TCase {
        const char* What;
        const char* Before;
        const char* After;
        int Area;
    };
    const TCase Cases[] = {
        {"joins", "0A 0 2 2 3 2 1B", "2 2 2 2 3 2 1", 4},
        {"captures behind its back", "4 5 0A 2 3 1B", "2 2 2 2 3 1", 4},
        {"leaves an island alone", "4 . 0A 2 3 1B", "4 . 2 2 3 1", 2},
        {"stops at a lock", "0A 2 2l 2 3 1B", "2 2 2l 2 3 1", 2},
        {"passes a lock with the key", "0kA 0l 0 2 3 1B", "2k 2l 2 2 3 1", 4},
        {"finds the key on the way", "0A 2k 2l 2 3 1B", "2 2k 2l 2 3 1", 4},
        {"cannot capture a lock", "4l 0A 2 3 1B", "4l 2 2 3 1", 2},
        {"captures a lock with the key", "4l 0kA 2 3 1B", "2l 2k 2 3 1", 3},
        {"follows the slant of the rows", "3 0A 3 3 / 2 3 2 3 / 3 3 3 1B", "2 2 3 3 / 2 3 2 3 / 3 3 3 1", 3},
    };
    for (const TCase& Case : Cases) {
        TTextCombat Game(Case.Before);
        EXPECT_TRUE(Game.Move(2)) << Case.What;
        EXPECT_EQ(Game.Picture(), Case.After) << Case.What;
        EXPECT_EQ(Game.Players[0].Area, Case.Area) << Case.What;
    }
}

TEST(Move, IsRefusedForAClosedColourOrOnABusyBoard)
{
    TTextCombat Game("2 0A 1B 3");
    for (const TCellColor Closed : {0, 1, 7, NoColor})
        EXPECT_FALSE(Game.Players.ChooseColor(Closed)) << Closed;
    EXPECT_EQ(Game.Players.Current, 0);
    EXPECT_FALSE(Game.Map.MakeMove({1, 0}, 2, 5));

    EXPECT_TRUE(Game.Map.MakeMove({1, 0}, 2, 0));
    EXPECT_FALSE(Game.Map.MakeMove({2, 0}, 3, 1));
}

TEST(Move, HasAnEffectOnlyAboveEightyCellsAndNeverInLowQuality)
{
    const auto HasEffect = [](int Area, bool LowQuality) {
        TTextCombat Game(DrawBoard({Area + 1, 1}, [&](TPoint Pos) {
            return Pos.X == 0 ? "0A" : Pos.X < Area ? "0" : "2";
        }));
        Game.Combat.Settings.LowQuality = LowQuality;
        Game.Map.MakeMove({0, 0}, 2, 0);
        return Game.Map.Cells[{0, 0}].Match.Effect != TMatchEffect::None;
    };
    EXPECT_FALSE(HasEffect(80, false));
    EXPECT_TRUE(HasEffect(81, false));
    EXPECT_FALSE(HasEffect(81, true));
}

// A wave passes on after 3.5 ticks of rising on average, less the half tick by which the next cell's
// turn often still lies ahead, and the last cell then needs some 23 ticks to fill.
TEST(Flood, TravelsAtItsPace)
{
    constexpr int Length = 1000;
    TTextCombat Game(DrawBoard({Length, 1}, [](TPoint) { return "0"; }));
    Game.Combat.Matching.Start({0, 0}, 2);
    int Ticks = 0;
    while (Game.Combat.Matching.Tick() > 0)
        ++Ticks;
    EXPECT_NEAR(Ratio(Ticks - 23, Length), 2.9, 0.15);
}

TEST(Capture, GoesToTheNearerTeamMateAndNeverBetweenEnemies)
{
    TTextCombat Team("3 0A 4 4 5 5 1B");
    Team.Players[0].Team = Team.Players[1].Team = 7;
    Team.Move(3);
    EXPECT_EQ(Team.Map.Cells[(TPoint{2, 0})].Color, 3);
    EXPECT_EQ(Team.Map.Cells[(TPoint{5, 0})].Color, 1);

    TTextCombat Enemies("3 0A 4 4 5 5 1B");
    Enemies.Move(3);
    EXPECT_EQ(Enemies.Picture(), "3 3 4 4 5 5 1");
}

TEST(Capture, CellsCutOffFromTheirOwnerTakeRandomColoursOnce)
{
    TTextCombat Game("0A 0 0 0 0 0 0 0 0 0 2 3 1B");
    Game.Move(2);
    Game.Map.ForceCell({1, 0}, 7);
    Game.Settle();
    const std::string Scrambled = Game.Picture();
    EXPECT_LT(std::ranges::count(Scrambled, '2'), 6);

    Game.Map.ForceCell({12, 0}, 4);
    Game.Settle();
    EXPECT_EQ(Game.Picture().substr(0, 21), Scrambled.substr(0, 21));
}

TEST(Areas, ThatRunTogetherCountNothingAndAreDrivenApart)
{
    TTextCombat Merged("0A 0 0B");
    EXPECT_TRUE(Merged.Players[0].Merged && Merged.Players[1].Merged);
    EXPECT_EQ(Merged.Players[0].Area + Merged.Players[1].Area, 0);

    TTextCombat OnALock("0lA 0B 1");
    EXPECT_TRUE(OnALock.Players[0].Merged && OnALock.Players[1].Merged);

    TTextCombat Bridged("0A 3 2B");
    Bridged.Map.ForceMove({0, 0}, 2);
    Bridged.Map.ForceMove({1, 0}, 2);
    Bridged.Settle();
    EXPECT_GT(Bridged.Players[0].Area, 0);
    EXPECT_GT(Bridged.Players[1].Area, 0);
}

TEST(MoveGains, CountTheFreeCellsOfEachOpenColour)
{
    // Own and touched colours are closed, as are those not on the board; 4 lies out of reach.
    EXPECT_THAT(TTextCombat("3 2 2 0A 1B 4").Players[0].MoveGains, ElementsAre(-1, -1, 2, 0, 0, -1, -1, -1, -1));

    // The lock comes before its key in the search, and opens all the same.
    EXPECT_EQ(TTextCombat("2 2l 0A 2 2k").Players[0].GetMoveGain(2), 4);
    EXPECT_EQ(TTextCombat("2 2l 0A 3 3k").Players[0].GetMoveGain(2), 0);
}

TEST(MoveGains, RespectAColorLockUnlessAlliedOrTranquil)
{
    TTextCombat Game("1 0A 2 1B");
    const auto GainInLockedColor = [&] {
        Game.Map.UpdatePlayerAreas();
        return Game.Players[0].GetMoveGain(1);
    };
    Game.Enchant(TEnchantmentKind::ColorLock, 1);
    EXPECT_EQ(GainInLockedColor(), Unavailable);
    Game.Players[0].Team = Game.Players[1].Team = 0;
    EXPECT_EQ(GainInLockedColor(), 1);
    Game.Players[0].Team = NoTeam;
    Game.Enchant(TEnchantmentKind::Tranquillity, 0);
    EXPECT_EQ(GainInLockedColor(), 1);
}

TEST(Pickups, GoToTheMoverOrTheCapturerAndOtherwiseVanish)
{
    TTextCombat Game("5g 0A 2g 3 4g 3 1B");
    Game.Move(2);
    EXPECT_EQ(Game.Players[0].Magic.GetAmount(TMagicColor::Green), 2);

    Game.Map.ForceMove({4, 0}, 7);
    Game.Settle();
    EXPECT_EQ(Game.Log.Gems, 3);
    EXPECT_EQ(Game.GemsOf(0) + Game.GemsOf(1), 2);
}

TEST(Pickups, ALargeSlotGivesItsContentAndDissolves)
{
    const auto Take = [](TSlotContent Content, auto Check) {
        TTextCombat Game("3 3 2 2 3 3 / 0A 2 2s 2 3 1B / 3 3 2 2 3 3");
        Game.Map.Cells[{2, 1}].Variant = static_cast<int>(Content);
        Game.Move(2);
        for (const TBoardCell& Cell : Game.Map.Cells)
            EXPECT_TRUE(Cell.IsBare() && Cell.Variant < CellVariantCount);
        EXPECT_TRUE(Check(Game, Game.Players[0].Magic)) << static_cast<int>(Content);
    };
    Take(TSlotContent::RedGem,
         [](auto& Game, auto& Magic) { return Magic.GetCapacity(TMagicColor::Red) == 10 && Game.GemsOf(0) == 1; });
    Take(TSlotContent::Spell, [](auto&, auto& Magic) { return Magic.KnownSpells.size() == 1; });
    Take(TSlotContent::Capacity,
         [](auto& Game, auto& Magic) { return Magic.GetTotalCapacity() == 46 && Game.GemsOf(0) == 10; });
    Take(TSlotContent::Refill, [](auto& Game, auto&) { return Game.GemsOf(0) == 45; });
    Take(TSlotContent::Enchantment, [](auto& Game, auto&) { return Game.Combat.Enchantments.Count() == 1; });
}

TEST(Pickups, AnEmptyLargeSlotLeavesProperCellsBehind)
{
    TTextCombat Game("3 3 2 2 3 3 / 0A 2 2s 2 3 1B / 3 3 2 2 3 3");
    TBoardCell& Centre = Game.Map.Cells[{2, 1}];
    Centre.Variant = static_cast<int>(TSlotContent::Enchantment);
    Centre.HasGem = false;
    Game.Move(2);
    EXPECT_TRUE(Centre.IsBare());
    EXPECT_LT(Centre.Variant, CellVariantCount);
}

TEST(Gems, LieOnTheirOwnColourAndOnlyInColoursThatSomeoneCanHold)
{
    TTextCombat Game(TwoShores());
    for (TGamePlayer& Player : Game.Players.Active()) {
        Player.Magic.Reset();
        Player.Magic.SetCapacity(TMagicColor::Purple, 1);
    }
    const auto Gems = [&] { return Game.Map.Select([](const TBoardCell& Cell) { return Cell.HasGem; }); };

    PlaceGems(Game.Combat, 100);
    EXPECT_EQ(Gems().size(), 100u);
    for (const TPoint Pos : Gems()) {
        EXPECT_EQ(Game.Map.Cells[Pos].Gem(), TMagicColor::Purple);
        EXPECT_EQ(Game.Map.Cells[Pos].Color, CellColor::Purple);
        EXPECT_TRUE(Pos.X >= 4 && Pos.X <= 16) << "edges come first";
    }

    PlaceGems(Game.Combat, 1000);
    EXPECT_EQ(Gems().size(), 240u);
}

TEST(Origins, AreHandedOutOwnTypeFirstThenAnyoneThenTheRest)
{
    TRandom Random(1);
    TMapOrigins Origins(Random);
    Origins.Assign({{{1, 0}, TOriginType::Wizard}, {{2, 0}, TOriginType::Anyone}, {{3, 0}, TOriginType::Golem}});
    for (const bool Golem : {false, true}) {
        Origins.ShufflePools();
        for (const int X : Golem ? std::array{3, 2, 1, NoCoordinate} : std::array{1, 2, 3, NoCoordinate})
            EXPECT_EQ(Origins.PickOrigin(Golem).X, X);
    }
}

TEST(LoadMap, FillsEachFloorByItsOwnWeightsAndKeepsTheOldMapWhenTheBytesAreShort)
{
    TTextCombat Game("0A 1B");
    TCombatMap Source = Soak::MakeRandomMap(Game.Random, {3, 1}, 1, 0);
    Source.Floors = TMapFloors({{.Weights = {{{4, 1}}}}, {.Weights = {{{7, 1}}}}});
    Source.Cells[{2, 0}].Floor = 1;
    Source.Origins.push_back(Source.Origins.front());
    const TBytes Bytes = WriteCombatMap(Source);

    EXPECT_FALSE(Game.Combat.LoadMap(TByteView(Bytes).first(Bytes.size() - 1)));
    EXPECT_EQ(Game.Picture(), "0 1");
    EXPECT_EQ(Game.Players.CountActive(), 2);

    EXPECT_TRUE(Game.Combat.LoadMap(Bytes));
    EXPECT_EQ(Game.Picture(), "4 4 7");
    EXPECT_EQ(Game.Combat.Origins.Count(), 1);
}

} // namespace
} // namespace Game
