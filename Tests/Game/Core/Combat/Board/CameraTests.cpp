#include "BoardViewTest.h"

namespace Game {
namespace {

class CombatCamera : public TBoardViewTest {
protected:
    void SetUp() override { Begin(SampleBoard({90, 80}, {{8, 8}, {85, 12}, {80, 75}, {12, 70}})); }

    /// How far the view moves in half a second; afterwards it is at rest.
    TPoint ScrollWithKey(int VirtualKey)
    {
        const TPoint Before = Game().MapScroll.ScrollPos();
        Keyboard.Press(VirtualKey);
        Tick(10);
        Keyboard.Release(VirtualKey);
        Tick(20);
        return Game().MapScroll.ScrollPos() - Before;
    }
};

TEST_F(CombatCamera, TheMouseScrollsUnlessBlockedOrInactive)
{
    MoveMouse({799, 300});
    Game().MapScroll.BlockFor(0.5f);
    Tick(30);
    EXPECT_EQ(Game().MapScroll.ScrollPos(), TPoint());
    Tick(10);
    EXPECT_GT(Game().MapScroll.ScrollPos().X, 0);
    EXPECT_EQ(Game().Mouse.Cursor.Kind, TCursorKind::Scroll);

    Combat().Players[0].InputDevice = TInputDevice::Keyboard;
    Tick(20);
    EXPECT_TRUE(Frame().MouseInactive);
    const TPoint AtRest = Game().MapScroll.ScrollPos();
    MoveMouse(CentreOf({20, 15}));
    Tick();
    EXPECT_EQ(Frame().HoverCell, (TPoint{20, 15}));
    MoveMouse({799, 300});
    Tick(10);
    EXPECT_EQ(Game().MapScroll.ScrollPos(), AtRest);
}

TEST_F(CombatCamera, KeysAreIgnoredWhileAKeyboardPlayerWaitsForItsTurn)
{
    EXPECT_GT(ScrollWithKey(Key::Down).Y, 0);
    Combat().Players[1].AILevel = HumanLevel;
    Combat().Players[1].InputDevice = TInputDevice::Keyboard;
    EXPECT_EQ(ScrollWithKey(Key::Down), TPoint());
}

TEST_F(CombatCamera, ArrowsPointToTheOriginsOutOfSight)
{
    const auto Arrow = [&](int Slot) { return Game().OriginArrows.ArrowOf(Slot); };
    Tick(32);
    AddToGallery("Combat/OriginArrows");
    EXPECT_TRUE(Arrow(0).Alpha.IsZero());
    EXPECT_TRUE(Arrow(4).Alpha.IsZero());
    EXPECT_TRUE(Arrow(1).Alpha.IsFull());
    EXPECT_EQ(Arrow(1).Position.X, 760);
    EXPECT_EQ(Arrow(3).Position.Y, 560);
    EXPECT_NEAR(Arrow(3).Angle, 1.5f * Pi, 0.2f);

    MoveMouse(Arrow(1).Position);
    Tick(32);
    EXPECT_TRUE(Arrow(1).Alpha.IsZero());
    EXPECT_TRUE(Arrow(3).Alpha.IsFull());

    Frame().GameMode = ModeCredits;
    Tick();
    EXPECT_TRUE(Arrow(3).Alpha.IsZero());
}

TEST_F(CombatCamera, AnArrowNeedsAnOriginButNotTheCellOnIt)
{
    Combat().Map.GetCell(Combat().Players[1].Origin)->Present = false;
    Combat().Players[3].Origin = NoPoint;
    Tick(32);
    const auto& Arrows = Game().OriginArrows;
    EXPECT_TRUE(Arrows.ArrowOf(1).Alpha.IsFull());
    EXPECT_EQ(Arrows.ArrowOf(1).Position.X, 760);
    EXPECT_TRUE(Arrows.ArrowOf(3).Alpha.IsZero());
}

} // namespace
} // namespace Game
