#include "CampaignTest.h"
#include "Game/Campaign/Rules/PawnRoute.h"

namespace Game {
namespace {

/// Plays the dice and the action menu by hand.
class Walking : public TCampaignTest {
protected:
    void ShowDice(const TDiceRoll& Shown) override { Roll = Shown; }
    bool IsRollShown() const override { return DiceReady; }
    void PawnMoved() override { ++Footfalls; }
    void StepSpent() override { ++StepsSpent; }
    void OpenActionMenu(int Player) override { MenuFor = Player; }
    bool IsActionMenuOpen() const override { return MenuFor >= 0; }

    /// Gives the first pawn a roll, facing right.
    TMiniPlayer& RollFirst(int Steps)
    {
        Players[0].Heading = HexDirection::Right;
        Players[0].StepsLeft = Steps;
        return Players[0];
    }

    void Step(int Ticks)
    {
        for (int Tick = 0; Tick < Ticks; ++Tick)
            Campaign.Turn.TurnStep();
    }

    TDiceRoll Roll;
    bool DiceReady = true;
    int Footfalls = 0;
    int StepsSpent = 0;
    int MenuFor = -1;
};

TEST_F(Walking, EndsWhereTheRouteForetold)
{
    const struct {
        const char* What;
        std::vector<std::string_view> Rows;
        std::vector<TPoint> Pawns;
        int Steps;
        TPoint End;
    } Cases[] = {
        {"straight on", {"000000"}, {{0, 0}}, 3, {3, 0}},
        {"back from a dead end", {"000"}, {{0, 0}}, 3, {1, 0}},
        {"left at a fork", {"..00", "0000"}, {{0, 1}}, 3, {3, 0}},
        {"other pawns are passed for free", {"000000"}, {{0, 0}, {1, 0}, {2, 0}}, 2, {4, 0}},
        {"leaving a shared cell is free", {"000000"}, {{0, 0}, {0, 0}}, 2, {3, 0}},
        {"walled in together", {"0.0"}, {{0, 0}, {0, 0}}, 4, {0, 0}},
        {"every cell shared", {"00"}, {{0, 0}, {0, 0}, {1, 0}}, 4, {0, 0}},
        {"no cell at all", {".."}, {NoPoint}, 4, NoPoint},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        Sample.Cells = DrawWorldMap(Case.Rows);
        LoadWithPawns(Case.Pawns);
        const TMiniPlayer& Pawn = RollFirst(Case.Steps);
        EXPECT_EQ(TPawnRoute(Campaign.Map, Players, 0).WalkAhead(Case.Steps), Case.End);

        Step(500);
        EXPECT_EQ(Pawn.Cell, Case.End);
        EXPECT_TRUE(Players.AllFinished());
    }
}

TEST_F(Walking, AComputerSpendsItsStockOnlyToDoBetter)
{
    const struct {
        std::array<TMinimapItem, 4> Items; // where the roll ends, and beyond
        int Stock;
        int Bonus;
    } Cases[] = {
        {{ItemTriumphLoss, NoItem, ItemNewSpell, NoItem}, 2, 1},
        {{ItemMagicDrain, ItemTriumphLoss, ItemEnchantment, NoItem}, 3, 2},
        {{NoItem, ItemEnchantment, ItemMagicDrain, ItemRefill}, 3, 3},
        {{NoItem, ItemEnchantment, ItemMagicDrain, ItemRefill}, 2, 0},
        {{ItemEnchantment, ItemNewSpell, NoItem, NoItem}, 3, 0},
    };
    for (const auto& Case : Cases) {
        Sample.Cells = DrawWorldMap({"000000"});
        for (int Index = 0; Index < CountOf(Case.Items); ++Index)
            Sample.Cells[{2 + Index, 0}].Item = Case.Items[Index];
        LoadWithPawns({{0, 0}});
        RollFirst(2).FastStartStock = Case.Stock;

        Step(500);
        EXPECT_EQ(Roll.Bonus, Case.Bonus);
        EXPECT_EQ(Roll.Steps, 2 + Case.Bonus);
        EXPECT_EQ(Players[0].Cell.X, 2 + Case.Bonus);
        EXPECT_EQ(Players[0].FastStartStock, Case.Stock - Case.Bonus);
    }
}

TEST_F(Walking, AHumanWaitsForTheDiceAndTheMenu)
{
    Sample.Cells = DrawWorldMap({"00000000"});
    LoadWithPawns({{0, 0}});
    TMiniPlayer& Human = RollFirst(2);
    Human.ControlKind = TControlKind::Mouse;
    Human.AILevel = HumanLevel;
    Human.FastStartStock = 2;

    DiceReady = false;
    Step(100);
    Campaign.Turn.UseFastStartSteps(1);
    EXPECT_FALSE(Human.IsStepping());
    EXPECT_EQ(Human.FastStartStock, 2) << "it is too early to choose";

    DiceReady = true;
    Step(2 * 32);
    EXPECT_TRUE(Human.IsStepping());
    Step(1);
    EXPECT_TRUE(Human.Finished);

    Step(100);
    EXPECT_EQ(MenuFor, 0);
    EXPECT_FALSE(Players.AllFinished());

    Campaign.Turn.UseFastStartSteps(3);
    Step(100);
    EXPECT_EQ(Human.Cell.X, 2) << "the menu has not closed yet";

    MenuFor = -1;
    Step(100);
    EXPECT_EQ(Human.Cell.X, 4);
    EXPECT_EQ(Human.FastStartStock, 0);
    EXPECT_EQ(Footfalls, 4);
    EXPECT_EQ(StepsSpent, 4);
    EXPECT_EQ(MenuFor, -1);
    EXPECT_TRUE(Players.AllFinished());
}

TEST_F(Walking, PawnsLightTheirRegionOrJustTheirCell)
{
    Sample.Cells = DrawWorldMap({"01--990"});
    LoadWithPawns({{0, 0}, {2, 0}, {4, 0}});
    const auto LevelsAfter = [&](int Ticks) {
        for (int Tick = 0; Tick < Ticks; ++Tick)
            Campaign.Tick(true);
        std::vector<int> Levels;
        for (const TMinimapCell& Cell : Campaign.Map.Cells)
            Levels.push_back(Cell.MarkLevel);
        return Levels;
    };
    EXPECT_THAT(LevelsAfter(16), testing::ElementsAre(255, 0, 255, 0, 255, 0, 255));
    EXPECT_EQ(Campaign.Map.RegionColor({4, 0}, true), NeutralRegionColor);
    EXPECT_EQ(Campaign.Map.RegionColor({5, 0}, true), MixColors(NeutralRegionColor, Black, 42));

    Players[0].Cell = {1, 0};
    EXPECT_THAT(LevelsAfter(15), testing::ElementsAre(15, 240, 255, 0, 255, 0, 15));
}

} // namespace
} // namespace Game
