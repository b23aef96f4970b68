#include "CampaignTest.h"
#include "Game/Campaign/Rules/RegionCombat.h"

namespace Game {
namespace {

/// Everything happens in the yellow region 0, a row of cells.
class RegionCombat : public TCampaignTest {
protected:
    RegionCombat()
    {
        Sample.Cells = DrawWorldMap({"0000001"});
        Sample.Header.TriumphsToWin = 12;
    }

    TRegion& Region() { return *Sample.Regions.GetRegion(0); }

    /// One visitor of each of these teams.
    void Gather(const std::vector<int>& Teams)
    {
        std::vector<TPoint> Cells;
        for (int Index = 0; Index < CountOf(Teams); ++Index)
            Cells.push_back({Index, 0});
        LoadWithPawns(Cells);
        for (int Index = 0; Index < CountOf(Teams); ++Index)
            Players[Index].Team = Teams[Index];
    }

    /// By default the guardian; null when it has no seat.
    TGamePlayer* SeatOf(int Player = -1)
    {
        for (TGamePlayer& Seat : Combat.Players.Active())
            if (Seat.MiniPlayerIndex == Player)
                return &Seat;
        return nullptr;
    }
};

TEST_F(RegionCombat, WhoMeetsDecidesWhetherAGuardianJoinsAndHowStrongly)
{
    using enum TParticipation;
    constexpr int NoGuardian = -1;
    const struct {
        TParticipation Participation;
        std::vector<int> Teams;
        bool AllyItem;
        int Seats;
        int Strength;
    } Cases[] = {
        {Never, {-1}, false, 0, NoGuardian},
        {Never, {2, 2}, false, 2, NoGuardian},
        {Minimal, {-1}, false, 2, 1},
        {Minimal, {-1, -1}, false, 2, NoGuardian},
        {Minimal, {1, 2}, false, 2, NoGuardian},
        {Minimal, {2, 2}, false, 3, 4},
        {Always, {}, false, 0, NoGuardian},
        {Always, {-1}, true, 2, 0},
        {Always, {1, 2}, true, 3, 2},
        {Always, {2, 2}, true, 3, 0},
        {Always, {1, 1, 2}, false, 4, 3},
    };
    // In the fourth round and against the strongest computers, strength is might, and starts at 1.
    Campaign.Manager.CampaignRound = 4;
    Campaign.Manager.Difficulty = 1;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(&Case - Cases);
        Region().Participation = Case.Participation;
        Sample.Cells[{0, 0}].Item = Case.AllyItem ? ItemGuardianAlly : NoItem;
        Gather(Case.Teams);
        Combat.Reset();

        EXPECT_EQ(PrepareCombat(Campaign, 0), Case.Seats > 0);
        EXPECT_EQ(Combat.Players.CountActive(), Case.Seats);
        EXPECT_EQ(SeatOf() ? SeatOf()->GuardianStrength : NoGuardian, Case.Strength);
    }
}

TEST_F(RegionCombat, TheMapIsTheSmallestThatSeatsEverybodyOrElseTheLargest)
{
    Sample.Maps["solo.map"] = MakeSampleMap(1);
    const struct {
        std::vector<std::string> Names;
        const char* Chosen;
        int Seats;
    } Cases[] = {
        {{"field12.map", "FIELD4.MAP", "field3.map"}, "Field of 4", 4},
        {{"field3.map", "field12.map"}, "Field of 12", 4},
        {{"field2.map", "field3.map", "gone.map"}, "Field of 3", 3},
        {{"solo.map", "field2.map"}, "Field of 2", 2},
    };
    for (const auto& Case : Cases) {
        Region().MapNames = Case.Names;
        Gather({-1, -1, -1});
        ASSERT_TRUE(PrepareCombat(Campaign, 0));
        EXPECT_EQ(Combat.Map.Name, Case.Chosen);
        EXPECT_EQ(Combat.Players.CountActive(), Case.Seats);
        EXPECT_EQ(SeatOf() != nullptr, Case.Seats == 4) << "wizards are seated before the guardian";
    }

    Region().MapNames = {"solo.map", "gone.map"};
    Gather({-1, -1, -1});
    EXPECT_FALSE(PrepareCombat(Campaign, 0));
}

TEST_F(RegionCombat, TheGuardianGrowsWithTheCampaign)
{
    using enum TScenarioDifficulty;
    const struct {
        int Round;
        float Difficulty;
        TScenarioDifficulty Mode;
        int Capacity, Strength, Level;
        bool FreeRefill;
    } Cases[] = {
        {1, 0.5f, Normal, 2, 1, 4, false},  {8, 0.5f, Normal, 3, 2, 6, false},      {14, 0, Normal, 3, 1, 4, false},
        {14, 0.7f, Normal, 5, 4, 10, true}, {1, 1, EasierNoSpells, 1, 0, 4, false}, {1, 1, Harder, 4, 3, 6, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(&Case - Cases);
        Sample.Header.Difficulty = Case.Mode;
        Gather({-1, -1});
        Campaign.Manager.CampaignRound = Case.Round;
        Campaign.Manager.Difficulty = Case.Difficulty;
        ASSERT_TRUE(PrepareCombat(Campaign, 0));

        const TGamePlayer& Guardian = *SeatOf();
        EXPECT_EQ(Guardian.Name, "Keeper");
        EXPECT_EQ(Guardian.WizardIndex, Cast::GolemYellow);
        EXPECT_EQ(Guardian.Magic.GetCapacity(TMagicColor::Yellow), Case.Capacity);
        EXPECT_EQ(CountOf(Guardian.Magic.KnownSpells), Book.Spells.Count());
        EXPECT_EQ(Guardian.GuardianStrength, Case.Strength);
        EXPECT_EQ(Guardian.AILevel, Case.Level);
        EXPECT_EQ(Guardian.Flags.FreeRefill, Case.FreeRefill);
        EXPECT_EQ(Combat.Settings.NoSpellMode, Case.Mode == EasierNoSpells);
    }
}

TEST_F(RegionCombat, ALandWithoutColoursHasAPlainGolemExceptInThePyramid)
{
    Region().LandColors = 0;
    Gather({-1, -1});
    ASSERT_TRUE(PrepareCombat(Campaign, 0));
    EXPECT_EQ(SeatOf()->WizardIndex, Cast::GolemWhite);
    EXPECT_EQ(SeatOf()->Magic.GetColorCount(), 0);

    Campaign.Map.Title = "PYRAMID";
    ASSERT_TRUE(PrepareCombat(Campaign, 0));
    EXPECT_EQ(SeatOf()->Name, "Velunia");
    EXPECT_EQ(SeatOf()->Magic.GetTotalCapacity(), 4);
}

TEST_F(RegionCombat, TheGuardianSidesWithItsKinOrWithWhoeverStandsOnItsItem)
{
    Gather({-1, 5});
    ASSERT_TRUE(PrepareCombat(Campaign, 0));
    EXPECT_EQ(SeatOf()->Team, NoTeam);

    Players[1].Wizard = Cast::GolemYellow;
    ASSERT_TRUE(PrepareCombat(Campaign, 0));
    EXPECT_EQ(SeatOf()->Team, 5);

    Players[1].Wizard = Cast::GolemBlue;
    Campaign.Map.Cells[{0, 0}].Item = ItemGuardianAlly;
    for (int Attempt = 0; Attempt < 30; ++Attempt) {
        ASSERT_TRUE(PrepareCombat(Campaign, 0));
        EXPECT_THAT(SeatOf()->Team, testing::AllOf(testing::Ge(0), testing::Ne(5), SeatOf(0)->Team));
    }
    ApplyRegionCombatResults(Campaign);
    EXPECT_EQ(Players[0].Team, NoTeam) << "the alliance lasts for one combat";
}

TEST_F(RegionCombat, SomeItemsActAsTheCombatBegins)
{
    Sample.Cells[{0, 0}].Item = ItemRefill;
    Sample.Cells[{1, 0}].Item = ItemEnchantment;
    Sample.Cells[{2, 0}].Item = ItemAbundance;
    Gather({-1, -1, -1});
    for (TMiniPlayer& Player : Players) {
        Player.ControlKind = TControlKind::Keypad;
        Player.Magic.SetAmount(TMagicColor::Yellow, 0);
    }

    bool Enchanted = false;
    for (int Attempt = 0; Attempt < 100 && !Enchanted; ++Attempt) {
        ASSERT_TRUE(PrepareCombat(Campaign, 0));
        Enchanted = Combat.Enchantments.HasKindFrom(TEnchantmentKind::Gunpowder, SeatOf(1)->Slot);
    }
    EXPECT_TRUE(Enchanted) << "the only enchantment in the book";
    EXPECT_EQ(SeatOf(0)->Magic.GetAmount(TMagicColor::Yellow), 2);
    EXPECT_EQ(SeatOf(1)->Magic.GetAmount(TMagicColor::Yellow), 0);
    EXPECT_EQ(SeatOf(1)->InputDevice, TInputDevice::Keypad);

    while (!Combat.Map.IsIdle())
        Combat.Map.Update();
    Combat.Map.UpdatePlayerAreas();
    EXPECT_GE(SeatOf(2)->Area, 19);
}

TEST_F(RegionCombat, ResultsAndItemsGoBackToTheWorldMap)
{
    const struct {
        TMinimapItem Item;
        bool Won;
        int Triumphs, Stock, Capacity, Gems, Spells;
    } Cases[] = {
        {NoItem, true, 2, 2, 2, 1, 1},           {NoItem, false, 1, 0, 2, 1, 1},
        {ItemExtraTriumph, true, 3, 2, 2, 1, 1}, {ItemExtraTriumph, false, 1, 0, 2, 1, 1},
        {ItemNewSpell, true, 2, 2, 2, 1, 2},     {ItemCapacity, true, 2, 2, 3, 3, 1},
        {ItemRefill, true, 2, 2, 2, 2, 1},       {ItemTriumphLoss, false, 0, 0, 2, 1, 1},
        {ItemTriumphLoss, true, 2, 2, 2, 1, 1},  {ItemMagicDrain, false, 1, 0, 1, 1, 1},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(&Case - Cases);
        Sample.Cells[{0, 0}].Item = Case.Item;
        LoadWithPawns({{6, 0}, {0, 0}});
        const TMiniPlayer Bystander = Players[0];
        TMiniPlayer& Player = Players[1];
        Player.Triumphs = 1;
        Player.FastStartStock = 1;
        ASSERT_TRUE(PrepareCombat(Campaign, 0));

        TGamePlayer& Seat = *SeatOf(1);
        Seat.Flags.Winner = Case.Won;
        Seat.Magic.SetAmount(TMagicColor::Yellow, 1);
        Seat.Magic.CountSpellUse(0);
        Seat.Usage.CombatsPlayed = 7;
        Seat.PickerRingPosition = 6;
        ApplyRegionCombatResults(Campaign);

        EXPECT_EQ(Player.Triumphs, Case.Triumphs);
        EXPECT_EQ(Player.FastStartStock, Case.Stock);
        EXPECT_EQ(Player.Magic.GetCapacity(TMagicColor::Yellow), Case.Capacity);
        EXPECT_EQ(Player.Magic.GetAmount(TMagicColor::Yellow), Case.Gems);
        EXPECT_EQ(CountOf(Player.Magic.KnownSpells), Case.Spells);
        EXPECT_EQ(Player.Magic.GetSpellUses(0), 0);
        EXPECT_EQ(Player.Usage.CombatsPlayed, 7);
        EXPECT_EQ(Player.PickerRingPosition, 6);
        EXPECT_EQ(Players[0].Usage, Bystander.Usage);
    }
}

} // namespace
} // namespace Game
