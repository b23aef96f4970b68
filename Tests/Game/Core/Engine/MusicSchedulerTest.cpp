#include "Support/Game/GameHarness.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

/// Lets what plays come to its end, and returns what follows.
std::string NextPiece(TGameHarness& Harness)
{
    Harness.Audio->PlayedStreams.back()->Playing = false;
    Harness.Tick(3);
    return Harness.Audio->PlayedStreams.back()->Name;
}

TEST(MusicScheduler, ChoosesJinglesAndTracksByScreen)
{
    TGameHarness Harness;
    Harness.Start();
    Harness.Tick(3);
    const auto& Played = Harness.Audio->PlayedStreams;
    ASSERT_EQ(Played.size(), 1u);
    EXPECT_FLOAT_EQ(Played.back()->Volume, 0.7f);
    EXPECT_EQ(NextPiece(Harness), "Shine.ogg");
    EXPECT_FLOAT_EQ(Played.back()->Volume, 0.9f);

    Harness.Frame().GameMode = ModeStory;
    Harness.Tick(3);
    std::vector<std::string> Tracks{"", Played.back()->Name};
    for (int Count = 0; Count < 60; ++Count) {
        Tracks.push_back(NextPiece(Harness));
        EXPECT_EQ(std::set(Tracks.end() - 3, Tracks.end()).size(), 3u) << "neither of the last two comes again";
    }
    EXPECT_EQ(std::set(Tracks.begin() + 1, Tracks.end()).size(), 7u);

    Harness.Frame().GameMode = ModeLoadFailed;
    NextPiece(Harness);
    EXPECT_FALSE(Played.back()->Playing);
}

TEST(MusicScheduler, PlaysThePlayersFolderAndStepsThroughIt)
{
    TGameHarness Harness;
    EnsureFolder(Harness.Folder / "Songs");
    for (const std::string& Name : {std::string(60, 'W') + ".ogg", std::string(60, 'M') + ".mp3"})
        ASSERT_TRUE(WriteFile(Harness.Folder / "Songs" / Name, AsBytes("tune")));
    Harness.Settings.MusicFolder = (Harness.Folder / "Songs").string() + "\\";
    Harness.Start();
    Harness.Tick(150);
    Harness.AddToGallery("MusicCaption");

    const auto& Played = Harness.Audio->PlayedStreams;
    for (const auto& [Pressed, Ctrl] : {std::pair(Key::PageDown, false), {Key::PageDown, true}, {Key::PageUp, false}}) {
        Harness.PressKey(Pressed, Ctrl);
        Harness.Tick(3);
    }
    ASSERT_EQ(Played.size(), 3u);
    EXPECT_NE(Played[1]->Name, Played[0]->Name);
    EXPECT_EQ(Played[2]->Name, Played[0]->Name);

    Harness.Start({"-nomusic"});
    Harness.Tick(3);
    EXPECT_TRUE(Harness.Audio->PlayedStreams.empty());
    EXPECT_TRUE(Harness.Game().MusicScheduler.Playlist.Files().empty());
}

} // namespace
} // namespace Game
