#include "BoardViewTest.h"
#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {
namespace {

using TurnScreen = TBoardViewTest;

constexpr int SkipKey = Key::Function(2);
constexpr int ConfirmKey = Key::Function(4);

TCombatMap Duel()
{
    return SampleBoard({12, 10}, {{1, 1}, {10, 8}});
}

TEST_F(TurnScreen, TurboLastsUntilTheHumanIsToMove)
{
    Begin(Duel());
    PressKey(Key::Space);
    EXPECT_FALSE(Frame().TurboMode);
    EXPECT_EQ(Game().Mouse.Cursor.Kind, TCursorKind::Arrow);

    Choose(Combat().Players[0].GetBestGainColor());
    PressKey(Key::Space);
    ASSERT_TRUE(Frame().TurboMode);
    AddToGallery("Combat/Turbo");
    EXPECT_EQ(Game().Mouse.Cursor.Kind, TCursorKind::Wait);

    ASSERT_TRUE(TickUntil([&] { return Combat().Manager.AwaitingHuman; }));
    EXPECT_FALSE(Frame().TurboMode);
    EXPECT_EQ(TimesPlayed("cellshine.ogg"), 0);
}

TEST_F(TurnScreen, ASkippedCombatFadesOutToItsResults)
{
    Begin(Duel());
    PressKey(SkipKey);
    Tick(40);
    AddToGallery("Combat/Skipping");
    PressKey(Key::Space);
    AddToGallery("Combat/SkippingInTurbo");

    ASSERT_TRUE(TickUntil([&] { return Combat().Manager.CombatOver; }, 20'000));
    Tick(30);
    ASSERT_EQ(Frame().GameMode, ModeCombat);
    EXPECT_NEAR(RedOf(Paint().Row(300)[100]), RedOf(LightCover), 2);
    Tick();
    EXPECT_EQ(Frame().GameMode, ModeCombatReport);
    EXPECT_EQ(Combat().Players[0].Usage.CombatsPlayed, 1);
    EXPECT_EQ(Combat().Players[0].TeamScore + Combat().Players[1].TeamScore, 12 * 10);
}

TEST_F(TurnScreen, BreakingOffNeedsThePromptAndRecordsNothing)
{
    Begin(Duel());
    int BreakOffs = 0;
    Game().ManagerView.OnBreakOff = [&] { ++BreakOffs; };
    Game().ManagerView.OnCombatOver = [] { ADD_FAILURE(); };
    for (const int Pressed : {ConfirmKey, Key::Escape, Key::Escape, ConfirmKey, Key::Escape})
        PressKey(Pressed);
    Tick(40);
    ASSERT_TRUE(Game().ManagerView.IsFullyShown());
    AddToGallery("Combat/BreakPrompt");

    PressKey(ConfirmKey);
    ASSERT_TRUE(TickUntilMode(ModeMainMenu, 40));
    EXPECT_EQ(BreakOffs, 1);
    EXPECT_TRUE(Window.Closed);
}

TEST_F(TurnScreen, ComputersAloneCanBeHurriedButNotSkipped)
{
    Begin(Duel());
    Combat().Players[0].AILevel = 3;
    PressKey(SkipKey);
    EXPECT_FALSE(Combat().Manager.SkipMode);
    Tick(40);
    AddToGallery("Combat/ComputersOnly");
    PressKey(Key::Space);
    EXPECT_TRUE(Frame().TurboMode);
    AddToGallery("Combat/ComputersOnlyInTurbo");
}

} // namespace
} // namespace Game
