#include "CampaignTest.h"
#include "Game/Campaign/Rules/AILevels.h"
#include "Game/Campaign/Rules/StartingMagic.h"
#include "Shared/Archive/ArchiveDb.h"

namespace Game {
namespace {

using testing::ElementsAre;
using enum TControlKind;
using enum TScenarioDifficulty;

class LineUp : public TCampaignTest {
protected:
    std::set<int> DistinctColumns() const
    {
        std::set<int> Columns;
        for (const TMiniPlayer& Player : Players)
            Columns.insert(Player.Cell.X);
        return Columns;
    }

    TLineUp& SetUpRules = Campaign.LineUp;
};

TEST_F(LineUp, OneHumanAndAsManyAvailableWizardsAsFindACell)
{
    Sample.Header.WizardCount = 17;
    Sample.Cells = DrawWorldMap({"00.0"});
    Load();
    EXPECT_EQ(Players.Count(), 3);
    EXPECT_THAT(DistinctColumns(), ElementsAre(0, 1, 3));

    Sample.Cells[{1, 0}].StartMark = true;
    for (int Attempt = 0; Attempt < 10; ++Attempt) {
        Load();
        EXPECT_THAT(DistinctColumns(), ElementsAre(1));
        EXPECT_EQ(Players.Count(), 7) << "all but the hidden, the locked and the reserved one";
        EXPECT_EQ(std::ranges::count_if(Players, &TMiniPlayer::IsHuman), 1);
        EXPECT_LE(Players.GetHumanWizard(), Cast::Selian);
    }

    Sample.Cells = DrawWorldMap({".."});
    Load();
    ASSERT_EQ(Players.Count(), 1);
    EXPECT_EQ(Players[0].Cell, NoPoint);
}

TEST_F(LineUp, EveryWizardLeftIsAsLikelyAnOpponent)
{
    Sample.Header.WizardCount = 2;
    Load();
    int Golems = 0;
    for (int Attempt = 0; Attempt < 2000; ++Attempt) {
        SetUpRules.PlaceScenarioPlayers();
        Golems += Players[1].Wizard >= Cast::GolemWhite;
    }
    EXPECT_NEAR(Golems, 1000, 100) << "three golems among the six that the human leaves";
}

TEST_F(LineUp, AScenarioWonBeforeIsHarderTheNextTime)
{
    Sample.Header.GiveCode = "prize";
    Sample.Header.Difficulty = EasierNoSpells;
    Load();
    EXPECT_EQ(Campaign.Map.TriumphsToWin, 2);
    EXPECT_EQ(Players.MeanAIStrength(), 0);

    KeyCodes.AddKey("prize");
    Load();
    EXPECT_EQ(Campaign.Map.TriumphsToWin, 4);
    EXPECT_EQ(Campaign.Map.Difficulty, Normal);

    Sample.Header.Difficulty = Harder;
    Load();
    EXPECT_EQ(Campaign.Map.Difficulty, Harder);
    EXPECT_EQ(std::ranges::count(Players, ComputerEasy, &TMiniPlayer::ControlKind), 0);
}

TEST_F(LineUp, AnUnreadableScenarioChangesNothing)
{
    Load();
    const TMiniPlayers Before = Players;
    Sample.Header.Title = "Broken";
    const TPath File = Sample.Write(Folder.Path, "broken.mini");
    ASSERT_TRUE(TASDb(File, TOpenMode::OpenOrCreate).WriteRecord("x.map", AsBytes("no map"), TRecordType::Data));

    EXPECT_FALSE(Campaign.LoadScenario(File));
    EXPECT_EQ(Campaign.Map.Title, "Sample Isles");
    EXPECT_EQ(Campaign.ScenarioFileName.filename(), "Sample.mini");
    EXPECT_EQ(Players, Before);
}

TEST_F(LineUp, TheScenarioLimitsTeamsAndHumans)
{
    Sample.Header.MaxTeamSize = 2;
    Sample.Header.MaxHumans = 1;
    LoadWithPawns({{1, 0}, {2, 0}, {3, 0}});
    Players[0].Team = 4;
    Players[1].Team = 4;
    EXPECT_TRUE(SetUpRules.CanJoinTeam(1, 4));
    EXPECT_FALSE(SetUpRules.CanJoinTeam(2, 4));
    EXPECT_TRUE(SetUpRules.CanUseControl(1, Mouse));

    Players[0].ControlKind = Mouse;
    EXPECT_TRUE(SetUpRules.CanUseControl(0, Keypad));
    EXPECT_FALSE(SetUpRules.CanUseControl(1, Mouse));
    EXPECT_TRUE(SetUpRules.CanUseControl(1, ComputerInsane));

    SetUpRules.ChangeWizard(0, Cast::GolemBlue);
    EXPECT_FALSE(Players[0].IsHuman());
    EXPECT_FALSE(SetUpRules.CanUseControl(0, Mouse));
}

TEST_F(LineUp, SecretWordsWorkOnce)
{
    LoadWithPawns({{1, 0}});
    for (const int Wizard : {Cast::Ash, Cast::Hidden, Cast::Locked, Cast::Velunia})
        EXPECT_FALSE(SetUpRules.IsWizardOffered(Wizard));

    EXPECT_TRUE(SetUpRules.Rename(0, "PEEK"));
    EXPECT_EQ(Players[0].Name, "Hidden");
    EXPECT_TRUE(SetUpRules.IsWizardOffered(Cast::Ash));

    SetUpRules.ChangeWizard(0, Cast::GolemBlue);
    EXPECT_TRUE(SetUpRules.IsWizardOffered(Cast::Hidden));
    EXPECT_FALSE(SetUpRules.Rename(0, "peek"));
    EXPECT_EQ(Players[0].Name, "peek");

    EXPECT_TRUE(SetUpRules.Rename(0, "clay"));
    EXPECT_EQ(Players[0].Wizard, Cast::GolemBlue);
    EXPECT_TRUE(SetUpRules.CanUseControl(0, Mouse));
}

TEST_F(LineUp, ComputerLevelsFollowStrengthWizardAndScenario)
{
    LoadWithPawns({{1, 0}, {1, 0}, {1, 0}, {1, 0}});
    const auto LevelsOf = [&](int Player, TControlKind Kind) {
        Players[Player].ControlKind = Kind;
        std::set<int> Levels;
        for (int Draw = 0; Draw < 100; ++Draw) {
            AssignAILevels(Campaign);
            Levels.insert(Players[Player].AILevel);
        }
        return Levels;
    };
    EXPECT_THAT(LevelsOf(Cast::Ash, Keyboard), ElementsAre(HumanLevel));
    EXPECT_THAT(LevelsOf(Cast::Ash, ComputerEasy), ElementsAre(2, 4, 7));
    EXPECT_THAT(LevelsOf(Cast::Ash, ComputerMedium), ElementsAre(5, 6, 8));
    EXPECT_THAT(LevelsOf(Cast::Ash, ComputerInsane), ElementsAre(9, 10));
    EXPECT_THAT(LevelsOf(Cast::Selian, ComputerMedium), ElementsAre(5));

    Campaign.Map.Difficulty = Easier;
    EXPECT_THAT(LevelsOf(Cast::Selian, ComputerMedium), ElementsAre(7));
}

TEST_F(LineUp, StartingMagicDependsOnLevelColoursAndDifficulty)
{
    // Capacity plus spells, for each level of starting magic. A spell that nobody could cast yet
    // becomes capacity, so only the sum is certain. The wizard brings 2 + 1.
    const struct {
        TControlKind Kind;
        TScenarioDifficulty Mode;
        int Colors;
        std::array<int, 5> Totals;
    } Cases[] = {
        {Mouse, Harder, 1, {0, 3, 4, 7, 10}},         {Mouse, Easier, 2, {0, 3, 4, 9, 13}},
        {ComputerEasy, Normal, 3, {0, 3, 4, 11, 16}}, {ComputerEasy, Easier, 1, {0, 0, 1, 2, 2}},
        {ComputerEasy, Easier, 3, {0, 0, 1, 3, 6}},   {ComputerEasy, Harder, 2, {1, 5, 7, 12, 16}},
        {ComputerEasy, Harder, 3, {2, 6, 9, 15, 20}},
    };
    LoadWithPawns({{1, 0}});
    for (const auto& Case : Cases) {
        for (int Level = 0; Level < CountOf(Case.Totals); ++Level) {
            SetUpRules.ChangeWizard(0, Cast::Ash);
            TPlayerMagic& Magic = Players[0].Magic;
            for (int Color = 1; Color < Case.Colors; ++Color)
                Magic.SetCapacity(MagicColors[Color], 0);
            Players[0].ControlKind = Case.Kind;
            Campaign.Map.Difficulty = Case.Mode;
            Campaign.Map.InitialMagic = static_cast<TInitialMagic>(Level);

            GrantStartingMagic(Campaign);
            EXPECT_EQ(Magic.GetTotalCapacity() + CountOf(Magic.KnownSpells), Case.Totals[Level])
                << "case " << &Case - Cases << ", level " << Level;
        }
    }
}

} // namespace
} // namespace Game
