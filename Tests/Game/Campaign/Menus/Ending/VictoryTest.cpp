#include "Game/Campaign/Menus/Icons/ScenarioHexagon.h"
#include "Game/Campaign/Menus/Icons/SpellHexagon.h"
#include "Game/Campaign/Menus/Icons/WizardPictures.h"
#include "Game/Campaign/Menus/Victory/VictoryMenuScripts.h"
#include "Support/Game/MenuSteps.h"
#include "Support/Scenarios/SampleScenario.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class Victory : public testing::Test {
protected:
    /// Starts a campaign that the second player has already won.
    void Win(const std::function<void(TCampaign&)>& SetUp = {})
    {
        Harness.SkipTutorial();
        Harness.StartCampaign(Scenario);
        TCampaign& Campaign = Harness.Game().Campaign;
        Campaign.Players[1].Triumphs = 99;
        if (SetUp)
            SetUp(Campaign);
        ASSERT_TRUE(Harness.TickUntilMode(ModeVictory, 5));
        Harness.Tick(90);
    }

    TScriptObject& Root() { return Harness.Game().VictoryMenu.Icons(); }

    void Press(TMenuSymbol Kind) { ClickHexButton(Harness, Harness.Game().VictoryMenu, Kind); }

    template <typename TIcon>
    std::string HintOf()
    {
        const std::string Hint = HintAt(Harness, Harness.Game().VictoryMenu, FindOpenIcon<TIcon>(Root())->Position);
        Harness.Tick(40);
        return Hint;
    }

    bool Shows(std::string_view Text)
    {
        return FindOpenIcon<TTextIcon>(Root(), [Text](const TTextIcon& Icon) { return Icon.Text == Text; });
    }

    TGameHarness Harness;
    TSampleScenario Scenario;
};

TEST(Favorites, TheFirstOfTheMostUsedWins)
{
    const TPlayerUsage Usage{.ColorUses = {0, 3, 1, 3, 0, 0, 0, 0, 1}, .SpellsCast = {7, 2, 7, 2, 4}};
    const TFavorite Color = FavoriteColor(Usage);
    const TFavorite Spell = FavoriteSpell(Usage, 10);
    EXPECT_EQ(std::tuple(Color.Index, Color.Count, Color.Percentage), std::tuple(1, 3, 38));
    EXPECT_EQ(std::tuple(Spell.Index, Spell.Count, Spell.Percentage), std::tuple(2, 2, 40));
    EXPECT_EQ(FavoriteColor({}).Index, -1);
}

TEST_F(Victory, AHumanSeesStatisticsRankingsAndWhatTheCodeUnlocks)
{
    Scenario.Header.GiveCode = "Digging";
    TSampleScenario Next;
    Next.Header.PlayCode = "DIGGING";
    Next.Write(Harness.Folder.Path, "Next.mini");
    Win([](TCampaign& Campaign) {
        TMiniPlayer& Winner = Campaign.Players[1];
        Winner.Name = "Ada";
        Winner.ControlKind = TControlKind::Keypad;
        Winner.Team = Campaign.Players[2].Team = 1;
        Campaign.Players[2].Name = "Bo";
        Winner.Usage = {{4, 30, 9}, {5, 5, 8}, 3, 1, 4, 1234, 1.5f, 40, 500};
    });

    for (const char* Text : {"Ada is victorious!", "Won: 3", "Lost: 1", "Board share: 37.5%", "Cells a move: 12.5"})
        EXPECT_TRUE(Shows(Text)) << Text;
    EXPECT_EQ(HintOf<TWizardFaceIcon>(), "Bo fought beside Ada");
    EXPECT_TRUE(HintOf<TSpellHexagon>().ends_with("2 in all, 67% of all casts"));
    Harness.AddToGalleryAtBothSizes("Victory");

    Press(TMenuSymbol::Screenshot);
    const TPath Picture = Harness.Folder / "screenshots/screen00.png";
    EXPECT_TRUE(Harness.TickUntil([&] { return FileExists(Picture); }, 40));
    EXPECT_EQ(Root().ChildrenOf<TMenuHexButton>().size(), 2u) << "the button is not in its own picture";

    Press(TMenuSymbol::Rankings);
    ASSERT_TRUE(Harness.TickUntilMode(ModeRankings, 40));
    Harness.Tick(70);
    Harness.PressKey(Key::Space);
    ASSERT_TRUE(Harness.TickUntilMode(ModeVictory, 100));
    Harness.Tick(60);
    EXPECT_EQ(Harness.TimesPlayed("Victory.ogg"), 2);

    Press(TMenuSymbol::MainMenu);
    ASSERT_TRUE(Harness.TickUntilMode(ModeUnlocked, 40));
    Harness.Tick(100);
    Harness.PressKey(Key::Space);
    Harness.Tick(40);
    ASSERT_EQ(Harness.Frame().GameMode, ModeUnlocked) << "a key in the first two seconds is ignored";

    TScriptObject& Unlocked = Harness.Game().UnlockedMenu.Icons();
    ASSERT_TRUE(Harness.AwaitScanner([&] { return FindOpenIcon<TScenarioHexagon>(Unlocked) != nullptr; }));
    Harness.Tick(40);
    EXPECT_EQ(OpenIcons<TScenarioHexagon>(Unlocked).size(), 1u);
    EXPECT_FALSE(OpenIcons<TSpellHexagon>(Unlocked).empty());
    EXPECT_EQ(OpenIcons<TPictureHexagon>(Unlocked).size(), 1u);
    Harness.PressKey(Key::Space);
    EXPECT_TRUE(Harness.TickUntilMode(ModeMainMenu, 40));
}

TEST_F(Victory, TheUnlockedItemsStayTheirFullTimeOnEveryVisit)
{
    Scenario.Header.GiveCode = "Digging";
    Harness.Settings.LowQuality = true;
    Win([](TCampaign& Campaign) { Campaign.Players[1].ControlKind = TControlKind::Mouse; });
    for (const char* Visit : {"first", "second"}) {
        Press(TMenuSymbol::MainMenu);
        ASSERT_TRUE(Harness.TickUntilMode(ModeUnlocked, 40));
        EXPECT_FALSE(Harness.TickUntilMode(ModeMainMenu, 40 * TicksPerSecond)) << Visit;
        ASSERT_TRUE(Harness.TickUntilMode(ModeMainMenu, 40));
        Harness.Frame().GameMode = ModeVictory;
    }
}

TEST_F(Victory, ALoneComputerThatNeverFoughtUnlocksNothing)
{
    Scenario.Header.GiveCode = "Digging";
    Win([](TCampaign& Campaign) { Campaign.Players[1].ControlKind = TControlKind::ComputerEasy; });
    EXPECT_TRUE(Shows("Board share: 0.0%"));
    EXPECT_FALSE(FindOpenIcon<TSpellHexagon>(Root()));
    EXPECT_FALSE(FindOpenIcon<TWizardFaceIcon>(Root()));

    Harness.Frame().CampaignActive = true;
    Press(TMenuSymbol::MainMenu);
    EXPECT_TRUE(Harness.TickUntilMode(ModeMainMenu, 40));
    EXPECT_FALSE(Harness.Frame().CampaignActive);
}

} // namespace
} // namespace Game
