#include "Framework/Widgets/Pictures.h"
#include "Support/Damage.h"
#include "Support/Gallery.h"
#include "Support/Game/GameHarness.h"
#include "Support/ReadOnlyFolder.h"
#include "Support/Scenarios/SampleScenario.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

/// Replaces the harness's link to an archive with a copy that lacks one record.
void RemoveRecord(const TGameHarness& Harness, const char* Archive, const char* Record)
{
    RemoveFile(Harness.Folder / Archive);
    std::filesystem::copy_file(FindProgramFolder() / Archive, Harness.Folder / Archive);
    ASSERT_TRUE(TASDb(Harness.Folder / Archive, TOpenMode::OpenOrCreate).RemoveRecord(Record));
}

TEST(StartUp, RefusesToRunWithoutItsCrucialContent)
{
    const std::pair<const char*, const char*> Cases[] = {{"wizards.data", "phrases.txt"},
                                                         {"wizards.data", "stories.txt"},
                                                         {"wizards.data", "spells.xml"},
                                                         {"wizards.data", "wizards.xml"},
                                                         {"media.data", "ErasBk18.xml"}};
    for (const auto& [Archive, Record] : Cases) {
        TGameHarness Harness;
        RemoveRecord(Harness, Archive, Record);
        EXPECT_FALSE(Harness.Launch()) << Record;
    }
}

TEST(StartUp, ADamagedArchiveEndsInAFailureDialogOrOnTheConsole)
{
    for (const TDamage Damage : AllDamages) {
        SCOPED_TRACE(static_cast<int>(Damage));
        for (const char* Crucial : {"wizards.data", "media.data"}) {
            TGameHarness Harness;
            DamageArchive(Harness.Folder / Crucial, Damage);
            EXPECT_FALSE(Harness.Launch()) << Crucial;
        }

        TGameHarness Harness;
        DamageArchive(Harness.Folder / "sounds.data", Damage);
        ASSERT_TRUE(Harness.Launch());
        Harness.Tick(2);
        EXPECT_EQ(Harness.Game().Loader.Console.Lines().rbegin()[1].Text,
                  "Failed loading <redteam>\\sounds\\blowslot.ogg</>!");
    }
}

TEST(StartUp, AReadOnlyProgramFolderCostsOnlyScreenshotsAndSaves)
{
    TGameHarness Harness;
    Harness.SkipTutorial();
    const TPath Scenario = TSampleScenario().Write(Harness.Folder.Path);
    const TReadOnlyFolder ReadOnly(Harness.Folder.Path);
    Harness.StartCampaign(Scenario,
                          [](TCampaign& SetUp) { SetUp.Players[0].ControlKind = TControlKind::ComputerEasy; });

    Harness.PressKey(Key::F12);
    TSavedGames& Saves = Harness.Game().Campaign.Saves;
    EXPECT_TRUE(Harness.TickUntil([&] { return Saves.AutoSaveExists(); }));
    EXPECT_FALSE(FileExists(Harness.Folder / "screenshots/screen00.png"));
    EXPECT_FALSE(Saves.SaveGameToFile(Saves.Slots.SlotPath(0), "Becalmed"));
}

TEST(StartUp, TheFirstFailureStaysOnTheConsoleUntilAPress)
{
    TGameHarness Harness;
    RemoveRecord(Harness, "media.data", "minicells.image");
    ASSERT_TRUE(Harness.Launch());
    Harness.Window.Painting = true;
    Harness.Tick(3);

    const auto& Lines = Harness.Game().Loader.Console.Lines();
    EXPECT_EQ(Lines.size(), 26u);
    EXPECT_EQ(Lines.rbegin()[1].Text, "Failed loading <redteam>\\media\\minicells.image</>!");
    EXPECT_EQ(Lines.back().Text, "Press any key or mouse button to exit.");
    EXPECT_FALSE(Harness.Engine().Images.FloorCells.IsLoaded());
    if (const std::optional<TPath> File = GalleryFile("Game/ConsoleFailure")) {
        EXPECT_TRUE(Harness.Window.SaveFrame(*File));
    }

    EXPECT_FALSE(Harness.Window.Closed);
    Harness.PressKey(Key::Space);
    EXPECT_TRUE(Harness.Window.Closed);
}

TEST(StartUp, QuickPlayNeedsAPlayableMapAsTheSecondParameter)
{
    TGameHarness Harness;
    EnsureFolder(Harness.Folder / "maps");
    ASSERT_TRUE(WriteFile(Harness.Folder / "maps/Good.map", WriteCombatMap(MakeSampleMap(2))));
    ASSERT_TRUE(WriteFile(Harness.Folder / "Empty.map", WriteCombatMap(MakeSampleMap(0))));
    ASSERT_TRUE(WriteFile(Harness.Folder / "Cut.map", AsBytes("cut")));

    const std::pair<std::vector<std::string>, TGameMode> Cases[] = {{{"-PLAY", "Good.map"}, ModeCombat},
                                                                    {{"-nosound", "-play", "Good.map"}, ModeLogo},
                                                                    {{"-play"}, ModeLogo},
                                                                    {{"-play", "Empty.map"}, ModeLogo},
                                                                    {{"-play", "Cut.map"}, ModeLogo},
                                                                    {{"-play", "Gone.map"}, ModeLogo}};
    for (const auto& [Parameters, Mode] : Cases) {
        ASSERT_TRUE(Harness.Launch(Parameters));
        EXPECT_EQ(Harness.Frame().GameMode, Mode) << Parameters.back();
    }
}

TEST(FrameLoop, TurboTicksEveryTimeAndDrawsFourTimesASecond)
{
    TGameHarness Harness;
    Harness.Start();
    Harness.Tick();
    Harness.Frame().TurboMode = true;
    const int Frames = Harness.Window.FrameCount;
    const int Ticks = Harness.Frame().FrameCounter;

    Harness.Now += std::chrono::milliseconds(250);
    Harness.Game().TimerTick();
    EXPECT_EQ(Harness.Window.FrameCount, Frames);
    ++Harness.Now;
    Harness.Game().TimerTick();
    EXPECT_EQ(Harness.Window.FrameCount, Frames + 1);
    EXPECT_EQ(Harness.Frame().FrameCounter, Ticks + 2);
}

TEST(FrameLoop, AWindowClosesOnlyOnceTheComputerHasStoppedThinking)
{
    TGameHarness Harness;
    ASSERT_TRUE(WriteFile(Harness.Folder / "Wide.map", WriteCombatMap(MakeSampleMap(2, {64, 64}))));
    ASSERT_TRUE(Harness.Launch({"-play", "Wide.map"}));
    TExtremeAI& Search = Harness.Game().Combat.ExtremeAI;
    Search.StartSearch(40, TSearchOrder::AreaFirst);
    ASSERT_TRUE(Search.IsSearching());

    // The threads read the board, so the window waits for them, and then closes by itself.
    EXPECT_FALSE(Harness.Game().CloseQuery());
    EXPECT_FALSE(Harness.Window.Closed);
    EXPECT_TRUE(Harness.TickUntil([&] { return Harness.Window.Closed; }));
    EXPECT_FALSE(Search.IsSearching());
}

TEST(FrameLoop, F12SavesAPictureInTheFirstFreePlaceAndIsHeardByNobody)
{
    TGameHarness Harness;
    Harness.Start();
    Harness.Window.Painting = true;
    const TSubscription Listener = Harness.Engine().Events.EventKeyDown.Subscribe(
        Priority::SystemKeys - 1, [](TKeyDown Press) { ADD_FAILURE() << "Heard key " << Press.Key; });
    const auto Shoot = [&] {
        Harness.PressKey(Key::F12, true);
        Harness.Tick();
    };
    Shoot();
    Shoot();
    ASSERT_TRUE(RemoveFile(Harness.Folder / "screenshots/screen00.png"));
    Shoot();

    EXPECT_EQ(LoadPicture(Harness.Folder / "screenshots/screen00.png").value().Size(), (TPoint{800, 600}));
    EXPECT_TRUE(FileExists(Harness.Folder / "screenshots/screen01.png"));
    EXPECT_FALSE(FileExists(Harness.Folder / "screenshots/screen02.png"));
}

} // namespace
} // namespace Game
