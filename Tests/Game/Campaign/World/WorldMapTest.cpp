#include "WorldTest.h"

namespace Game {
namespace {

/// Starts on a ring whose top row holds every item.
class WorldMap : public TWorldTest {
protected:
    WorldMap()
    {
        Scenario.Cells = DrawWorldMap({
            ".00000011111111.",
            "0.............1.",
            "0..............1",
            "0.............1.",
            "-..............-",
            "2.............2.",
            "2..............2",
            "2.............2.",
            ".22222222222222.",
        });
        for (int Item = 0; Item < MinimapItemCount; ++Item)
            Scenario.Cells[CellOf(Item)].Item = static_cast<TMinimapItem>(Item);
        Scenario.Cells[{14, 8}].StartMark = true;
    }

    static TPoint CellOf(int Item) { return {Item + 2, 0}; }

    void RestOn(TPoint Cell)
    {
        MoveMouse(Game().MinimapScroll.View().CellToScreen(Cell) + WorldLayout.Centre);
        Tick(TicksPerSecond + 1);
    }

    TMinimapItem HintedItem()
    {
        const THintDescIcon* Panel = Game().HintMenu.OpenPanel();
        return Panel ? Panel->Item : NoItem;
    }
};

TEST_F(WorldMap, EveryHintShowsOverItsItemAndFitsItsPanel)
{
    Begin(TControlKind::Mouse);
    ASSERT_TRUE(AwaitMenu(View().MouseMenu));
    for (TMiniPlayer& Player : Campaign().Players)
        Player.Cell = {14, 8};

    // As a combat that ended on a computer's move leaves it.
    Game().Combat.Players.GetCurrentPlayer().AILevel = 1;

    for (int Item = ItemTriumphLoss; Item <= ItemAbundance; ++Item) {
        RestOn(CellOf(Item));
        ASSERT_EQ(HintedItem(), Item);
        const THintDescIcon& Panel = *Game().HintMenu.OpenPanel();
        EXPECT_LE(Engine().Fonts.ErasBk12.HeightInBox(Panel.Description, Panel.TextSize.X, Panel.TextStyle),
                  Panel.TextSize.Y)
            << Panel.Title;
        EXPECT_TRUE(Frame().Screen().Contains(Panel.Bar().TopLeft));
        EXPECT_TRUE(Frame().Screen().Contains(Panel.Bar().BottomRight()));
        if (Item == ItemGemReward)
            AddToGallery("World/Hint");
    }

    RestOn(CellOf(ItemGuardianAlly));
    EXPECT_EQ(HintedItem(), NoItem);
}

TEST_F(WorldMap, TheBadgeFollowsTheMoverAndExplainsTheItemUnderIt)
{
    Begin(TControlKind::Mouse);
    ASSERT_TRUE(AwaitMenu(View().MouseMenu));
    const auto BadgeOn = [&](TPoint Cell) {
        Human().Cell = Cell;
        Tick();
        return Game().PlayerItemMenu.LiveBadge()->Id;
    };
    const int PlainBadge = BadgeOn({0, 1});
    EXPECT_EQ(BadgeOn({0, 2}), PlainBadge);
    EXPECT_NE(BadgeOn({0, 5}), PlainBadge);

    BadgeOn(CellOf(ItemRefill));
    EXPECT_EQ(Game().PlayerItemMenu.LiveBadge()->Item, ItemRefill);
    RestOn(Human().Cell);
    EXPECT_EQ(HintedItem(), NoItem);

    MoveMouse(Frame().ScreenSize - TPoint{40, 40});
    Tick(2 * TicksPerSecond);
    EXPECT_EQ(HintedItem(), ItemRefill);
    AddToGallery("World/BadgeHint");

    PressKey(Key::Function(1));
    Tick(2);
    EXPECT_EQ(HintedItem(), NoItem) << "a tutorial page hides both";
    EXPECT_EQ(Game().PlayerItemMenu.LiveBadge(), nullptr);
}

TEST_F(WorldMap, AMapWithoutPathsCanBeLeftAgain)
{
    Scenario.Cells = DrawWorldMap({".."});
    Begin(TControlKind::Mouse);
    ASSERT_TRUE(AwaitMenu(View().MouseMenu));
    EXPECT_EQ(Game().PlayerItemMenu.LiveBadge(), nullptr);
    Choose(GoMainMenu);
    EXPECT_TRUE(TickUntilMode(ModeMainMenu, 40));
}

TEST_F(WorldMap, AMapWiderThanTheScreenScrollsByKeyAndAtTheEdge)
{
    Begin(TControlKind::Mouse);
    Resize({480, 600});
    Keyboard.Press('D');
    Tick(TicksPerSecond);
    Keyboard.Release('D');
    EXPECT_EQ(Game().MinimapScroll.ScrollPos(), (TPoint{16 * 40 - 480 + 40, (9 * 33 - 600) / 2}));
    RestOn({15, 4});
    EXPECT_EQ(Frame().HoverCell, (TPoint{15, 4}));

    MoveMouse({2, 300});
    Tick(2);
    EXPECT_EQ(Game().Mouse.Cursor.Kind, TCursorKind::Scroll);
    Tick(TicksPerSecond);
    EXPECT_EQ(Game().MinimapScroll.ScrollPos().X, -20);
}

TEST_F(WorldMap, DiceAndMenuAtBothSizes)
{
    Begin(TControlKind::Mouse, 2);
    ASSERT_TRUE(AwaitMenu(View().MouseMenu));
    PointAt(EndOfTurn);
    AddToGallery("World/MouseMenu");
    Resize({1920, 1080});
    PointAt(ExtraMoveThree);
    AddToGallery("World/MouseMenu-Large");

    // The longest roll there is, two steps into the walk.
    Resize({800, 600});
    Campaign().Turn.UseFastStartSteps(0);
    ASSERT_TRUE(TickUntil([&] { return !View().MouseMenu.IsOpen(); }, 10));
    Campaign().Players.TurnPhase = TTurnPhase::Walking;
    Human().Finished = false;
    Human().StepsLeft = 9;
    View().DiceReport.Show({.Player = Campaign().Players.Current, .Steps = 9, .Bonus = 3});
    View().DiceReport.Remaining = 9;
    MoveMouse(Frame().Centre());
    ASSERT_TRUE(TickUntil([&] { return Human().StepsLeft == 6 && Human().StepProgress > 128; }));
    EXPECT_EQ(View().DiceReport.Remaining, 6);
    AddToGallery("World/Dice");
}

} // namespace
} // namespace Game
