#include "OverlayTest.h"

namespace Game {
namespace {

using CombatReport = TOverlayTest;

TEST_F(CombatReport, AQuickCombatEndsInItsResultsWhichCloseTheWindow)
{
    Settings.Resolution = {1920, 1080};
    StartCombat({12, 10});
    PressKey(Key::Function(2));
    PressKey(Key::Space);
    ASSERT_TRUE(TickUntilMode(ModeCombatReport, 100'000));
    EXPECT_FALSE(Frame().TurboMode);
    EXPECT_FALSE(Combat().Manager.SkipMode);
    EXPECT_EQ(TimesPlayed("Report.ogg"), 1);
    EXPECT_TRUE(Combat().Players[SlotsByResult(Combat()).front()].Flags.Winner);

    PressKey(Key::Enter); // Too early to count.
    Tick(200);
    ASSERT_TRUE(Game().CombatReport.IsFullyShown());
    AddToGallery("Combat/Results");
    PressKey(Key::Enter);
    Tick(100);
    EXPECT_TRUE(Window.Closed);
}

TEST_F(CombatReport, RanksAFullTableAndReturnsToTheWorldMapByItself)
{
    StartCombat();
    Frame().QuickPlay = false;
    for (TGamePlayer& Player : Combat().Players) {
        Player.Active = true;
        Player.AILevel = 1;
        Player.WizardIndex = SlotCount - Player.Slot;
        Player.Name = Combat().WizardOf(Player)->Name;
        Player.TeamScore = 100 * Player.Slot;
        Player.Team = Player.Slot % 4 - 1;
        Player.GuardianStrength = Player.Slot % 6;
    }
    for (int Slot = 0; const char* Name : {"Bea", "Bea", "anna, whose name is long"}) {
        Combat().Players[Slot].Name = Name;
        Combat().Players[Slot++].TeamScore = 0;
    }
    Combat().Players[5].WizardIndex = -1;
    Combat().Players[11].Flags.Winner = true;
    Combat().Players[11].MiniPlayerIndex = 0;
    Combat().Pawns = {{.ControlKind = 1, .Item = 2}};
    EXPECT_THAT(SlotsByResult(Combat()), testing::ElementsAre(11, 10, 9, 8, 7, 6, 4, 3, 2, 1, 0));

    Game().CombatReport.ShowResults();
    Frame().GameMode = ModeCombatReport;
    Tick(890);
    AddToGallery("Combat/ResultsFull");
    EXPECT_TRUE(Game().CombatReport.IsFullyShown());
    EXPECT_TRUE(TickUntilMode(ModeWorldMap, 110));
    EXPECT_FALSE(Window.Closed);
}

} // namespace
} // namespace Game
