#include "Framework/Widgets/Pictures.h"
#include "Game/Campaign/Rules/PawnRoute.h"
#include "Game/Core/Rules/QuickPlay.h"
#include "Shared/Maps/MapRepair.h"
#include "Support/Gallery.h"
#include "Support/Game/GameHarness.h"
#include "Support/Game/MenuSteps.h"
#include "Support/Scenarios/ShippedScenarios.h"

#include <gmock/gmock.h>
#include <set>

namespace Game {
namespace {

constexpr int BannerSide = 128;
constexpr int StoryFadeTicks = 128;
constexpr int BoardFadeTicks = 32;

class ShippedScenarios : public testing::Test, public TGameHarness {
protected:
    void SetUp() override
    {
        SkipTutorial();
        InstallShippedScenarios();
        Start();
    }

    /// The codes that spells, wizards and scenarios wait for.
    std::set<std::string> WantedCodes()
    {
        std::set<std::string> Codes;
        const TRuleBook& Book = Game().Book;
        for (int Spell = 0; Spell < Book.Spells.Count(); ++Spell)
            Codes.insert(LowerCase(Book.Spells.GetSpell(Spell)->UseCode));
        for (int Wizard = 0; Wizard < Book.Wizards.Count(); ++Wizard)
            Codes.insert(LowerCase(Book.Wizards.GetWizard(Wizard)->KeyCode));
        for (const TShippedScenario& Scenario : Scenarios)
            Codes.insert(LowerCase(Scenario.Header.PlayCode));
        Codes.erase("");
        return Codes;
    }

    /// Wins every scenario that the code opens, and all that they open in turn, with no code but those on the way.
    void FollowChain(const std::string& Code, const TKeyCodes& Held, std::set<std::string>& Given)
    {
        for (const TShippedScenario& Scenario : Scenarios) {
            if (Scenario.Header.PlayCode != Code)
                continue;
            Engine().KeyCodes = Held;
            ASSERT_TRUE(Game().Campaign.LoadScenario(Scenario.File));
            EXPECT_EQ(Game().Campaign.Players.Count(), Scenario.Header.WizardCount) << Scenario.File;

            const std::string& Prize = Scenario.Header.GiveCode;
            if (!Prize.empty() && Given.insert(LowerCase(Prize)).second) {
                TKeyCodes Later = Held;
                Later.AddKey(Prize);
                FollowChain(Prize, Later, Given);
            }
        }
    }

    const std::vector<TShippedScenario> Scenarios = ReadShippedScenarios();
};

bool HasGolemOrigin(const TCombatMap& Map)
{
    return std::ranges::count(Map.Origins, TOriginType::Golem, &TMapOrigin::Type) > 0;
}

/// The origins of the map on which so many would fight; 0 when some of them would have to sit out.
int OriginsFor(int Fighters, const TRegion& Region, const TKeyedMaps& Maps)
{
    std::set<int> Counts;
    for (const std::string& Key : Region.MapNames)
        Counts.insert(CountOf(Maps.at(Key).Origins));
    const auto Fitting = Counts.lower_bound(Fighters);
    return Fitting == Counts.end() ? 0 : *Fitting;
}

/// The cells that no path leads to from the first origin.
int CountCutOffCells(TCombatMap Map)
{
    std::vector<TPoint> Front{Map.Origins.front().Pos};
    while (!Front.empty()) {
        const TPoint Pos = Front.back();
        Front.pop_back();
        if (TMapCell* Cell = FindPresent(Map.Cells, Pos)) {
            Cell->Present = false;
            std::ranges::copy(Neighbours(Pos), std::back_inserter(Front));
        }
    }
    return static_cast<int>(std::ranges::count(Map.Cells, true, &TMapCell::Present));
}

TEST_F(ShippedScenarios, TheChainGivesEveryCodeAndFindsEnoughWizardsOnTheWay)
{
    std::set<std::string> Given;
    FollowChain("", {}, Given);
    EXPECT_EQ(Given, WantedCodes());
}

TEST_F(ShippedScenarios, AllAreListedWithABannerAndTheEasiestComesFirst)
{
    ChooseMainMenuEntry(*this, TMainMenuEntry::NewGame);
    AwaitScenarios(*this, CountOf(Scenarios));
    const auto Listed = Game().ScenarioList.UpdateAndSort(Engine().KeyCodes);
    EXPECT_EQ(Listed.front().GiveCode, "Digging");

    TSoftwareCanvas Banners({BannerSide * CountOf(Listed), BannerSide}, Black);
    for (int Index = 0; Index < CountOf(Listed); ++Index) {
        EXPECT_EQ(Listed[Index].Banner.PatternSize(), TPoint(BannerSide, BannerSide)) << Listed[Index].Title;
        Banners.Draw(Listed[Index].Banner, 0, TQuad(Index * BannerSide, 0, BannerSide, BannerSide));
    }
    if (const auto File = GalleryFile("Game/Banners")) {
        EXPECT_TRUE(SavePng(Banners.ReadFrame(), *File));
    }
}

TEST_F(ShippedScenarios, EveryMeetingHasAMapOfAboutItsSize)
{
    for (const TShippedScenario& Scenario : Scenarios) {
        for (const TRegion& Region : Scenario.Regions) {
            SCOPED_TRACE(Scenario.Header.Title + ", " + Region.Hint);
            const bool Guarded = Region.Participation == TParticipation::Always;
            for (int Fighters = 2; Fighters <= Scenario.Header.WizardCount + Guarded; ++Fighters)
                EXPECT_THAT(OriginsFor(Fighters, Region, Scenario.Maps), testing::AnyOf(Fighters, Fighters + 1));

            // Where no guardian comes, a wizard would be given its origin.
            for (const std::string& Key : Region.MapNames)
                EXPECT_TRUE(Guarded || !HasGolemOrigin(Scenario.Maps.at(Key))) << Key;
        }
    }
}

TEST_F(ShippedScenarios, FromEveryStartTheRoadPassesEveryCell)
{
    TCampaign& Campaign = Game().Campaign;
    for (const TShippedScenario& Scenario : Scenarios) {
        ASSERT_TRUE(Campaign.LoadScenario(Scenario.File));
        const auto Length = std::ranges::count(Scenario.Cells, true, &TScenarioCell::Present);
        for (const TPoint Start : Scenario.Cells.Positions()) {
            if (!Scenario.Cells[Start].StartMark)
                continue;
            TMiniPlayers Alone;
            Alone.AddPlayer({.Cell = Start});
            std::set<std::size_t> Passed;
            for (int Steps = 1; Steps <= 2 * Length; ++Steps)
                Passed.insert(Scenario.Cells.IndexOf(TPawnRoute(Campaign.Map, Alone, 0).WalkAhead(Steps)));
            EXPECT_EQ(std::ssize(Passed), Length) << Scenario.File << " from " << Start.X << ", " << Start.Y;
        }
    }
}

TEST_F(ShippedScenarios, TogetherTheyUseEverythingThatAScenarioOrAMapCanHold)
{
    std::set<int> Items, Slots, Artifacts;
    std::set<TFillMethod> Methods;
    for (const TShippedScenario& Scenario : Scenarios)
        for (const TScenarioCell& Cell : Scenario.Cells)
            Items.insert(Cell.Item);
    Items.erase(NoItem);

    for (const auto& [Key, Map] : ReadShippedMaps()) {
        for (const TMapCell& Cell : Map.Cells) {
            if (Cell.Kind == TCellKind::SlotCentre)
                Slots.insert(Cell.Variant);
            else if (Cell.Kind == TCellKind::Artifact)
                Artifacts.insert(Cell.Variant);
            else if (const TMapFloor* Floor = Map.Floors.GetItem(Cell.Floor))
                Methods.insert(Floor->Method);
        }
    }
    EXPECT_EQ(CountOf(Items), MinimapItemCount);
    EXPECT_EQ(CountOf(Slots), SlotContentCount);
    EXPECT_EQ(CountOf(Artifacts), ArtifactKindCount);
    EXPECT_EQ(CountOf(Methods), FillMethodCount);
}

TEST_F(ShippedScenarios, StoriesFitTheirBoxAndHintAtEverySecretWord)
{
    std::string Told;
    for (const TShippedScenario& Scenario : Scenarios) {
        const std::string Story = Engine().Stories.GetText(Scenario.Header.StoryKey);
        const TVec2 Box = Frame().At(0.8f, 0.6f);
        EXPECT_LE(Engine().Fonts.ErasBk15.HeightInBox(ConvertLineBreaks(Story), Box.X, {.Indent = 40, .Gap = 4}), Box.Y)
            << Scenario.File;
        Told += LowerCase(Story);

        Game().StoryMenu.Title = Scenario.Header.Title;
        Game().StoryMenu.SetText(Story);
        Frame().GameMode = ModeStory;
        Tick(StoryFadeTicks);
        AddToGallery("Stories/" + Scenario.File.stem().string());
    }

    for (int Index = 0; Index < Game().Book.Wizards.Count(); ++Index) {
        const TWizard& Wizard = *Game().Book.Wizards.GetWizard(Index);
        for (const std::string& Word : {Wizard.ShowCheat, Wizard.HumanCheat})
            EXPECT_NE(Told.find(Word), Told.npos) << Word;
    }
}

TEST_F(ShippedScenarios, EveryWorldMapFitsTheSmallestScreen)
{
    for (const TShippedScenario& Scenario : Scenarios) {
        EXPECT_LT(Scenario.Cells.Width() * WorldLayout.Pitch.X, Frame().ScreenSize.X) << Scenario.File;
        EXPECT_LT(Scenario.Cells.Height() * WorldLayout.Pitch.Y, Frame().ScreenSize.Y) << Scenario.File;

        ASSERT_TRUE(Game().Campaign.LoadScenario(Scenario.File));
        Game().Campaign.Manager.NewCampaign();
        Frame().GameMode = ModeWorldMap;
        Game().Campaign.Manager.WhiteOut = 0;
        Tick();
        AddToGallery("Worlds/" + Scenario.File.stem().string());
    }
}

TEST_F(ShippedScenarios, EveryMapIsInOnePieceWithNothingToRepair)
{
    TCombat& Combat = Game().Combat;
    for (auto [Key, Map] : ReadShippedMaps()) {
        EXPECT_EQ(RepairCells(Map, Combat.Random), 0) << Key;
        EXPECT_EQ(CountCutOffCells(Map), 0) << Key;

        ASSERT_TRUE(Combat.LoadMap(WriteCombatMap(Map))) << Key;
        EXPECT_EQ(Combat.Origins.Count(), CountOf(Map.Origins)) << Key;
        SetupQuickPlay(Combat);
        Combat.CombatRound = 1; // In the first round the wizard's portrait would hide the board.
        Frame().GameMode = ModeCombat;
        Tick(BoardFadeTicks);
        AddToGallery("Maps/" + TPath(Key).stem().string());
    }
}

} // namespace
} // namespace Game
