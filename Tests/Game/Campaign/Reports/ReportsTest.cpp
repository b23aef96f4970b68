#include "Game/Campaign/Rules/RegionCombat.h"
#include "Support/Game/GameHarness.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class CampaignReports : public testing::Test, public TGameHarness {
protected:
    /// Players that differ in everything that a report shows; the first has no room for gems.
    void Begin(int PlayerCount)
    {
        SkipTutorial();
        TSampleScenario Scenario;
        Scenario.Header.TriumphsToWin = 30;
        Scenario.Header.InitialMagic = TInitialMagic::Intermediate;
        Scenario.Cells[{2, 0}].Item = ItemNewSpell;
        StartCampaign(Scenario, [&](TCampaign& SetUp) {
            SetUp.Players.Clear();
            for (int Index = 0; Index < PlayerCount; ++Index) {
                TMiniPlayer Player;
                Player.Become(Index, *SetUp.Book.Wizards.GetWizard(Index));
                Player.Cell = {1 + Index % 3, 0};
                SetUp.Players.AddPlayer(Player);
            }
        });

        for (int Index = 0; Index < PlayerCount; ++Index) {
            TMiniPlayer& Player = Campaign().Players[Index];
            Player.Triumphs = Index;
            Player.Team = Index % 4 - 1;
            Player.ControlKind = static_cast<TControlKind>(Index % ControlKindCount);
            Player.LastReward = static_cast<TReward>(Index % 6 - 1);
            for (const TMagicColor Color : MagicColors)
                Player.Magic.AddAmount(Color, -(Index % 3));
        }
        Campaign().Players[0].Magic.Empty();
    }

    void Open(auto& Report, TGameMode Mode)
    {
        Report.Start();
        Frame().GameMode = Mode;
    }

    void ShowAtBothSizes(auto& Report, TGameMode Mode, const std::string& Name)
    {
        for (const TPoint Size : {TPoint{1920, 1080}, TPoint{800, 600}}) {
            Resize(Size);
            Open(Report, Mode);
            Tick(4 * TicksPerSecond);
            ASSERT_EQ(Frame().GameMode, Mode);
            AddToGallery("Reports/" + Name + (Size.X > 800 ? "-Large" : ""));
        }
    }

    TCampaign& Campaign() { return Game().Campaign; }
};

TEST_F(CampaignReports, TheRankingsIgnoreAnEarlyKeyAndCloseWhenTheirRowsLeave)
{
    Begin(7);
    Open(Game().StatusReport, ModeStatus);
    Tick(30);
    PressKey(Key::Space);
    EXPECT_FALSE(TickUntilMode(ModeWorldMap, 30 * TicksPerSecond));
    EXPECT_TRUE(TickUntilMode(ModeWorldMap, 3 * TicksPerSecond));
    EXPECT_EQ(TimesPlayed("StatusBell.ogg"), 1);

    ShowAtBothSizes(Game().StatusReport, ModeStatus, "Status");
}

TEST_F(CampaignReports, ATutorialPageHoldsTheRowsUntilItIsClosed)
{
    Begin(2);
    Open(Game().RewardReport, ModeReward);
    Tick(2 * TicksPerSecond);
    PressKey(Key::Function(1));
    EXPECT_FALSE(TickUntilMode(ModeWorldMap, 25 * TicksPerSecond));
    PressKey(Key::Enter);
    EXPECT_TRUE(TickUntilMode(ModeWorldMap, 25 * TicksPerSecond));
}

TEST_F(CampaignReports, TheFinalRankingsLeadBackToTheVictoryScreen)
{
    Begin(17);
    ShowAtBothSizes(Game().VictoryStatusReport, ModeRankings, "FinalRankings");
    Click(Frame().Centre());
    EXPECT_TRUE(TickUntilMode(ModeVictory, TicksPerSecond));
}

TEST_F(CampaignReports, TheRewardsAreOnlyShownHoweverLongTheReportStays)
{
    Begin(6);
    const TMiniPlayers Before = Campaign().Players;
    ShowAtBothSizes(Game().RewardReport, ModeReward, "Rewards");
    ASSERT_TRUE(TickUntilMode(ModeWorldMap, 20 * TicksPerSecond));
    for (const TMiniPlayer& Player : Before)
        EXPECT_TRUE(std::ranges::count(Campaign().Players, Player) == 1) << Player.Name;
}

TEST_F(CampaignReports, TheSidesOfACombatAreListedByTeamAndThenItBegins)
{
    Begin(4);
    ASSERT_TRUE(PrepareCombat(Campaign(), 0));
    std::vector<int> Pawns;
    for (const int Slot : Game().VersusReport.Order())
        if (const TGamePlayer& Seat = Game().Combat.Players[Slot]; !Seat.Flags.Guardian)
            Pawns.push_back(Seat.MiniPlayerIndex);
    EXPECT_EQ(Pawns, (std::vector{3, 2, 1, 0}));

    ShowAtBothSizes(Game().VersusReport, ModeVersus, "Versus");
    EXPECT_TRUE(TickUntilMode(ModeCombat, 4 * TicksPerSecond));
}

} // namespace
} // namespace Game
