#include "Game/Campaign/Rules/PawnRoute.h"
#include "WorldTest.h"

namespace Game {
namespace {

using WorldTurn = TWorldTest;

TEST_F(WorldTurn, ThePawnWaitsForTheDiceAndEveryStepIsHeard)
{
    Begin(TControlKind::Mouse);
    ASSERT_TRUE(TickUntil([&] { return View().DiceReport.IsVisible(); }));
    const TMiniPlayer& Mover = Campaign().Players[Campaign().Players.Current];
    const int Steps = Mover.StepsLeft;

    ASSERT_TRUE(TickUntil([&] { return Mover.IsStepping(); }));
    EXPECT_TRUE(View().DiceReport.IsRollShown());
    EXPECT_EQ(TimesPlayed("DiceMove.ogg"), Steps);

    ASSERT_TRUE(TickUntil([&] { return !View().DiceReport.IsVisible(); }));
    EXPECT_TRUE(Mover.Finished);
    EXPECT_EQ(TimesPlayed("cellshine.ogg"), Steps);
    EXPECT_GE(TimesPlayed("MiniMove.ogg"), Steps);
}

TEST_F(WorldTurn, TheMouseSpendsOnlyTheStepsInStock)
{
    Begin(TControlKind::Mouse, 2);
    ASSERT_TRUE(AwaitMenu(View().MouseMenu));
    const TPoint Goal = TPawnRoute(Campaign().Map, Campaign().Players, Campaign().Players.Current).WalkAhead(2);

    Choose(ExtraMoveThree);
    PointAt(ExtraMoveTwo);
    Click(Frame().CursorPos, TMouseButton::Right);
    EXPECT_EQ(TimesPlayed("ItemClick.ogg"), 0);
    EXPECT_EQ(TimesPlayed("ItemFocus.ogg"), 2) << "once for each button found";

    Choose(ExtraMoveTwo);
    ASSERT_TRUE(TickUntil([&] { return Campaign().Players.TurnPhase == TTurnPhase::Choosing; }));
    EXPECT_EQ(Human().Cell, Goal);
    EXPECT_EQ(Human().FastStartStock, 0);
}

TEST_F(WorldTurn, EachKeyboardSelectsWithItsOwnDigitsAndChoosesWithASecondPress)
{
    for (const TControlKind Kind : {TControlKind::Keyboard, TControlKind::Keypad}) {
        const bool Keypad = Kind == TControlKind::Keypad;
        const auto OwnKey = Keypad ? Key::Keypad : Key::Digit;
        const auto OtherKey = Keypad ? Key::Digit : Key::Keypad;
        Begin(Kind, 1);
        ASSERT_TRUE(AwaitMenu(View().KeybMenu));
        EXPECT_FALSE(View().MouseMenu.IsOpen());
        EXPECT_EQ(Keyboard.IsNumLockOn(), Keypad);

        for (const int Ignored : {OtherKey(5), OtherKey(5), OwnKey(2), OwnKey(2), OwnKey(7), OwnKey(7), OwnKey(1)})
            PressKey(Ignored);
        Tick(40);
        EXPECT_EQ(TimesPlayed("ItemClick.ogg"), 0);
        EXPECT_EQ(TimesPlayed("ItemFocus.ogg"), 0) << "only the mouse is heard finding a button";
        AddToGallery(Keypad ? "World/KeypadMenu" : "World/KeyboardMenu");

        PressKey(OwnKey(1));
        ASSERT_TRUE(TickUntil([&] { return Human().IsStepping(); }, 60));
        EXPECT_EQ(Human().FastStartStock, 0);
    }
}

TEST_F(WorldTurn, AKeyPressedWhileTheMenuRisesSelectsButOnlyAStandingMenuChooses)
{
    Begin(TControlKind::Keyboard);
    ASSERT_TRUE(TickUntil([&] { return View().KeybMenu.IsOpen(); }));
    PressKey(Key::Digit(EndOfTurn + 1));
    PressKey(Key::Digit(EndOfTurn + 1));
    EXPECT_EQ(TimesPlayed("ItemClick.ogg"), 0);

    Tick(TicksPerSecond);
    PressKey(Key::Digit(EndOfTurn + 1));
    EXPECT_EQ(TimesPlayed("ItemClick.ogg"), 1);
    EXPECT_TRUE(TickUntil([&] { return Campaign().Players.TurnPhase == TTurnPhase::Choosing; }));
}

TEST_F(WorldTurn, TheMenuComesBackOutOfTheWhiteAfterTheRankings)
{
    Begin(TControlKind::Mouse);
    ASSERT_TRUE(AwaitMenu(View().MouseMenu));
    Choose(ShowStatistics);
    ASSERT_TRUE(TickUntilMode(ModeStatus, 40));
    ASSERT_TRUE(TickUntil([&] { return Game().StatusReport.IsFullyShown(); }));
    PressKey(Key::Space);

    ASSERT_TRUE(TickUntilMode(ModeWorldMap, 120));
    EXPECT_TRUE(IsScreenWhite());
    EXPECT_TRUE(View().MouseMenu.IsOpen());
    Tick(40);
    EXPECT_FALSE(IsScreenWhite());
}

TEST_F(WorldTurn, AGameLoadedAfterLeavingForTheMainMenuIsNotLeftWhite)
{
    Begin(TControlKind::Mouse);
    ASSERT_TRUE(TickUntil([&] { return Campaign().Players[Campaign().Players.Current].IsStepping(); }));
    ASSERT_TRUE(Campaign().Saves.SaveGameToFile(Folder / "Walking.sav", "Walking"));

    ASSERT_TRUE(AwaitMenu(View().MouseMenu));
    Choose(GoMainMenu);
    ASSERT_TRUE(TickUntilMode(ModeMainMenu, 40));
    EXPECT_TRUE(Frame().CampaignActive);

    ASSERT_TRUE(Campaign().Saves.LoadGameFromFile(Folder / "Walking.sav"));
    Frame().GameMode = ModeWorldMap;
    Tick(33);
    EXPECT_FALSE(IsScreenWhite());
    EXPECT_TRUE(AwaitMenu(View().MouseMenu));
}

TEST_F(WorldTurn, ABrokenOffCombatIsUndoneAndTheCampaignGoesOn)
{
    Begin(TControlKind::Mouse);
    ASSERT_TRUE(AwaitMenu(View().MouseMenu));
    Choose(EndOfTurn);
    ASSERT_TRUE(TickUntil([&] { return Campaign().Saves.AutoSaveExists(); }));
    const TMiniPlayers BeforeCombats = Campaign().Players;

    ASSERT_TRUE(TickUntilMode(ModeCombat));
    Tick(40);
    PressKey(Key::Escape);
    PressKey(Key::Function(4));
    ASSERT_TRUE(TickUntilMode(ModeMainMenu, 60));
    EXPECT_TRUE(Frame().CampaignActive);
    EXPECT_EQ(Campaign().Players, BeforeCombats);

    Frame().GameMode = ModeWorldMap;
    EXPECT_TRUE(TickUntilMode(ModeVersus, 120));
    EXPECT_EQ(Campaign().Manager.CampaignRound, 1);
}

TEST_F(WorldTurn, ACampaignOfComputersRunsThroughEveryScreenToItsWinner)
{
    Begin(TControlKind::ComputerEasy);
    std::set<TGameMode> Seen;
    for (int Ticks = 0; Ticks < 200'000 && Frame().GameMode != ModeVictory; ++Ticks) {
        Seen.insert(Frame().GameMode);
        if (Frame().GameMode != ModeCombat)
            PressKey(Key::Enter);
        Game().ProcessTick();
        if (Ticks % 20 == 0)
            Game().RenderFrame();
    }

    ASSERT_EQ(Frame().GameMode, ModeVictory);
    EXPECT_EQ(Seen, (std::set{ModeWorldMap, ModeVersus, ModeCombat, ModeCombatReport, ModeReward}));
    EXPECT_EQ(TimesPlayed("Rewards.ogg"), Campaign().Manager.CampaignRound - 1);
}

} // namespace
} // namespace Game
