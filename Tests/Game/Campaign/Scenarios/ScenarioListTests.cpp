#include "Game/Campaign/Scenarios/MinimapListBrowsers.h"
#include "Support/Scenarios/SampleScenario.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using TTitles = std::vector<std::string>;

TEST(ScenarioList, CodesDecideLockStatesAndOrder)
{
    TMinimapFiles List;
    List.Add({.Title = "Itself", .PlayCode = "self", .GiveCode = "self"});
    List.Add({.Title = "Second", .PlayCode = "ONE", .GiveCode = "two"});
    List.Add({.Title = "Encore", .PlayCode = "one"});
    List.Add({.Title = "First", .GiveCode = "one"});
    List.Add({.Title = "Crowd", .WizardCount = 9});
    List.Add({.Title = "duel", .WizardCount = 2});
    List.Add({.Title = "Pair", .WizardCount = 2});

    TKeyCodes Codes;
    const auto Shown = [&] {
        TTitles Lines;
        for (const TMinimapFile& File : List.UpdateAndSort(Codes))
            Lines.push_back(File.Title + std::to_string(static_cast<int>(File.LockState)) + File.PrerequisiteTitle);
        return Lines;
    };
    EXPECT_THAT(Shown(), ElementsAre("duel0", "Pair0", "Crowd0", "First2", "Encore3First", "Second3First", "Itself4"));
    Codes.AddKey("One");
    EXPECT_THAT(Shown(), ElementsAre("duel0", "Pair0", "Crowd0", "Encore1", "First1", "Second2", "Itself4"));
}

TEST(ScenarioList, TitlesOfAnyScriptIgnoreCaseAndTheFirstGiverListedIsNamed)
{
    TMinimapFiles List;
    List.Add({.Title = "Юг", .GiveCode = "one"});
    List.Add({.Title = "восток", .GiveCode = "one"});
    List.Add({.Title = "Beyond", .PlayCode = "one"});

    const std::vector<TMinimapFile> Files = List.UpdateAndSort({});
    EXPECT_EQ(Files.front().Title, "восток");
    EXPECT_EQ(Files.back().PrerequisiteTitle, "восток");
}

class ScenarioScanner : public testing::Test {
protected:
    TPath Write(const std::string& Title, std::string_view FileName)
    {
        Sample.Header.Title = Title;
        return Sample.Write(Folder.Path, FileName);
    }

    TTitles Titles() const
    {
        TTitles Result;
        for (const TMinimapFile& File : List.UpdateAndSort({}))
            Result.push_back(File.Title);
        return Result;
    }

    /// The titles as soon as they are the expected ones, or as they are when patience runs out.
    TTitles Await(const TTitles& Expected) const
    {
        const auto Deadline = std::chrono::steady_clock::now() + 30s;
        while (Titles() != Expected && std::chrono::steady_clock::now() < Deadline)
            std::this_thread::sleep_for(1ms);
        return Titles();
    }

    TTemporaryFolder Folder;
    TSampleScenario Sample;
    TMinimapFiles List;
    TMinimapListBrowser Browser{List, Folder.Path, {0ms, 0ms, 1ms}};
};

TEST_F(ScenarioScanner, FollowsArchivesThatAppearChangeAndVanish)
{
    Browser.SetScenarioBrowsing(true);
    const TPath First = Write("Bay", "first.mini");
    Write("Atoll", "second.MINI");
    ASSERT_THAT(Await({"Atoll", "Bay"}), ElementsAre("Atoll", "Bay"));
    const TMinimapFile Copy = List.UpdateAndSort({}).back();

    Write("Cape of Storms", "second.MINI");
    ASSERT_THAT(Await({"Bay", "Cape of Storms"}), ElementsAre("Bay", "Cape of Storms"));

    RemoveFile(First);
    ASSERT_THAT(Await({"Cape of Storms"}), ElementsAre("Cape of Storms"));
    EXPECT_EQ(Copy.Banner.Texture()->Levels.at(0).Size(), (TPoint{128, 128}));
}

TEST_F(ScenarioScanner, LeavesOutWhatIsNoScenarioButToleratesABadBanner)
{
    Write("Wrong extension", "a.data");
    ASSERT_TRUE(WriteFile(Folder / "maps/b.mini", AsBytes("no archive")));
    EnsureFolder(Folder / "maps/c.mini");
    const TBytes Banner = *Sample.Banner;
    Sample.Banner.reset();
    Write("No banner", "d.mini");
    Sample.Banner.emplace(Banner.begin(), Banner.end() - 1);
    Write("Short banner", "e.mini");
    EXPECT_THAT(Titles(), ElementsAre()) << "nothing is read before browsing starts";

    Browser.SetScenarioBrowsing(true);
    ASSERT_THAT(Await({"Short banner"}), ElementsAre("Short banner"));
    EXPECT_FALSE(List.UpdateAndSort({}).front().Banner.IsLoaded());
}

TEST_F(ScenarioScanner, SettlesAfterTheFolderAndTheSwitchWereChurned)
{
    TRandom Random(7);
    for (int Step = 0; Step < 150; ++Step) {
        const std::string Name = std::to_string(Random(4)) + ".mini";
        if (Random.Chance(0.6))
            Write("Passing " + std::to_string(Step), Name);
        else
            RemoveFile(Folder.Path / ScenarioFolderName / Name);
        Browser.SetScenarioBrowsing(Random.Chance(0.8));
        for (const TMinimapFile& File : List.UpdateAndSort({}))
            EXPECT_TRUE(File.Banner.IsLoaded());
    }

    std::filesystem::remove_all(Folder.Path / ScenarioFolderName);
    Write("Last", "last.mini");
    Browser.SetScenarioBrowsing(true);
    EXPECT_THAT(Await({"Last"}), ElementsAre("Last"));
}

} // namespace
} // namespace Game
