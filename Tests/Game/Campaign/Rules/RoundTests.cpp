#include "CampaignTest.h"
#include "Game/Campaign/Rules/Rewards.h"

namespace Game {
namespace {

using testing::ElementsAre;

/// Combats are not fought: the first wizard wins all in which it takes part.
class Rounds : public TCampaignTest {
protected:
    void RewardsGranted() override { RewardRounds.push_back(Campaign.Manager.CampaignRound); }
    void CampaignWon(int Player) override { Winner = Player; }

    void CombatPrepared() override
    {
        ++Combats;
        EXPECT_EQ(Campaign.Manager.WhiteOut, FullWhiteOut);
        EXPECT_TRUE(Campaign.Saves.AutoSaveExists());
        for (TGamePlayer& Seat : Combat.Players.Active())
            Seat.Flags.Winner = Seat.WizardIndex == Cast::Ash;
    }

    void LoadStanding(const std::vector<int>& Triumphs)
    {
        LoadWithPawns(std::vector<TPoint>(Triumphs.size(), {1, 0}));
        for (int Index = 0; Index < Players.Count(); ++Index)
            Players[Index].Triumphs = Triumphs[Index];
    }

    std::vector<int> RewardRounds;
    int Combats = 0;
    int Winner = -1;
};

TEST_F(Rounds, RunUntilSomebodyHasEnoughTriumphsWithRewardsInBetween)
{
    Sample.Header.TriumphsToWin = 9;
    Sample.Header.RewardInterval = 3;
    LoadStanding({0, 0});
    Campaign.Manager.NewCampaign();
    TickUntil([&] { return Winner >= 0; });

    EXPECT_EQ(Players[Winner].Wizard, Cast::Ash);
    EXPECT_EQ(Campaign.Manager.CampaignRound, 9);
    EXPECT_THAT(RewardRounds, ElementsAre(3, 6));
    EXPECT_THAT(Combats, testing::AllOf(testing::Gt(9), testing::Lt(18))) << "sometimes they meet, sometimes not";
    EXPECT_FALSE(Campaign.Saves.AutoSaveExists());
}

TEST_F(Rounds, ANewCampaignDoesNotInheritTheTurnOfTheOneThatWasLeft)
{
    Load();
    Campaign.Manager.NewCampaign();
    TickUntil([&] { return Players.TurnPhase == TTurnPhase::Arrived && Players[Players.Current].IsHuman(); });

    Load();
    EXPECT_EQ(Players.TurnPhase, TTurnPhase::Choosing);
}

TEST_F(Rounds, LeadersDecideOnlyAloneOrAsOneTeam)
{
    const struct {
        std::vector<int> Triumphs, Teams;
        bool Decided;
    } Cases[] = {
        {{}, {}, false},
        {{4, 3}, {-1, -1}, false},
        {{5, 6}, {-1, -1}, true},
        {{5, 5}, {-1, -1}, false},
        {{5, 5, 4}, {0, 0, 1}, true},
        {{5, 5}, {0, -1}, false},
        {{5, 5, 5}, {0, 0, 1}, false},
    };
    for (const auto& Case : Cases) {
        LoadStanding(Case.Triumphs);
        for (int Index = 0; Index < Players.Count(); ++Index)
            Players[Index].Team = Case.Teams[Index];
        EXPECT_EQ(Players.IsCampaignDecided(5), Case.Decided) << &Case - Cases;
    }
}

TEST_F(Rounds, OnlyAHumansFirstVictoryGrantsTheCode)
{
    Sample.Header.GiveCode = "prize";
    const auto WinAs = [&](TControlKind Kind) {
        LoadStanding({0, 9});
        Players[1].ControlKind = Kind;
        Campaign.Manager.NewCampaign();
        Campaign.Tick();
        return Campaign.Manager.PendingKeyCode;
    };
    EXPECT_EQ(WinAs(TControlKind::ComputerEasy), "");
    EXPECT_FALSE(KeyCodes.HasKey("prize"));
    EXPECT_EQ(WinAs(TControlKind::Keyboard), "prize");
    EXPECT_EQ(WinAs(TControlKind::Keyboard), "");

    TKeyCodes AfterRestart;
    AfterRestart.LoadFromRegistry(Store);
    EXPECT_TRUE(AfterRestart.HasKey("prize"));
}

TEST_F(Rounds, RankingsGoByTriumphsSpellsCapacityTeamAndName)
{
    LoadStanding({1, 1, 1, 1, 1, 2});
    Players[4].Magic.Learn(3);
    Players[3].Magic.AddCapacity(TMagicColor::Yellow, 1);
    Players[0].Name = "cedar two";
    Players[1].Team = 0;

    EXPECT_THAT(Campaign.Rankings.Standings(), ElementsAre(5, 4, 3, 1, 2, 0));
    Campaign.Rankings.Rank();
    EXPECT_EQ(Campaign.Rankings.Winner(), 5);
    EXPECT_EQ(Players[1].Rank, 5) << "any team comes after none";
}

TEST_F(Rounds, RewardsFavourThoseBehindAndAreOfUse)
{
    using enum TReward;
    LoadStanding({5, 4, 3, 2});
    Players[1].FastStartStock = 1;
    Players[2].Magic.SetAmount(TMagicColor::Yellow, 1);

    std::array<std::multiset<TReward>, 4> Drawn;
    for (int Draw = 0; Draw < 1000; ++Draw) {
        DrawRewards(Campaign);
        for (int Index = 0; Index < Players.Count(); ++Index)
            Drawn[Index].insert(Players[Index].LastReward);
    }
    const auto Kinds = [&](int Index) { return std::set(Drawn[Index].begin(), Drawn[Index].end()); };
    EXPECT_THAT(Kinds(0), ElementsAre(None));
    EXPECT_THAT(Kinds(1), ElementsAre(None, Spell, Capacity));
    EXPECT_THAT(Kinds(2), ElementsAre(None, Spell, FastStart, Triumph, Capacity, Refill));
    EXPECT_THAT(Kinds(3), ElementsAre(Triumph));
    EXPECT_NEAR(Drawn[1].count(None), 750, 60);
    EXPECT_NEAR(Drawn[2].count(None), 250, 60);

    LoadStanding({0});
    DrawRewards(Campaign);
    EXPECT_NE(Players[0].LastReward, None) << "alone, the leader is also the last";
}

TEST_F(Rounds, EachRewardDoesWhatItSays)
{
    LoadStanding({0, 0, 0, 0, 0, 0});
    for (int Index = 0; Index < Players.Count(); ++Index) {
        Players[Index].LastReward = static_cast<TReward>(Index - 1);
        Players[Index].Magic.SetAmount(TMagicColor::Yellow, 0);
    }
    const TMiniPlayer Unrewarded = Players[0];
    GrantRewards(Campaign);

    EXPECT_EQ(Players[0], Unrewarded);
    EXPECT_EQ(Players[1].Magic.KnownSpells.size(), 2u);
    EXPECT_EQ(Players[2].FastStartStock, 3);
    EXPECT_EQ(Players[3].Triumphs, 1);
    EXPECT_EQ(Players[4].Magic.GetTotalCapacity(), 3);
    EXPECT_EQ(Players[5].Magic.GetAmount(TMagicColor::Yellow), 2);
    EXPECT_THAT(Campaign.Rankings.RewardedPlayers(), ElementsAre(1, 2, 4, 5, 3));
}

} // namespace
} // namespace Game
