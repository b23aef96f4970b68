#include "Game/Core/Audio/GamePlaylist.h"
#include "Platform/Audio/LoopbackAudioDevice.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Support/RecordingAudio.h"
#include "Support/TemporaryFolder.h"
#include "Support/Tones.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;

template <typename TDevice>
class TAudioTest : public testing::Test {
protected:
    TPath Write(const TPath& Name, TByteView Bytes = {})
    {
        EXPECT_TRUE(EnsureFolder((Folder / Name).parent_path()) && WriteFile(Folder / Name, Bytes));
        return Folder / Name;
    }

    TTemporaryFolder Folder;
    TArchiveAccess Archives{Folder.Path};
    TDevice* const Device = new TDevice;
    TGameSound Sound{std::unique_ptr<TDevice>(Device), Archives};
    TGameMusic Music{Sound};
};

using GameSound = TAudioTest<TRecordingAudioDevice>;

TEST_F(GameSound, ScalesEffectsAndIgnoresSamplesThatDidNotLoad)
{
    const int Click = Sound.LoadSample(Write("Click.wav"));
    EXPECT_EQ(Sound.LoadSample("/missing.data | Click.ogg"), TGameSound::NoSample);

    Sound.MasterVolume = 0.5f;
    Sound.EffectsVolume = 0.25f;
    Sound.MusicVolume = 0;
    for (const int Index : {TGameSound::NoSample, Click, Click + 1})
        Sound.PlaySample(Index, 22000, 0.5f, -1);
    EXPECT_THAT(Device->PlayedSamples, ElementsAre(testing::FieldsAre("Click.wav", 22000, 0.0625f, -1)));
}

TEST_F(GameSound, DoesNothingWithoutADevice)
{
    TGameSound Silent(nullptr, Archives);
    EXPECT_EQ(Silent.LoadSample(Write("Click.wav")), TGameSound::NoSample);
    EXPECT_FALSE(TGameMusic(Silent).AddTrack(Write("Song.ogg"), 1));
}

class GameMusic : public TAudioTest<TLoopbackAudioDevice> {
protected:
    std::vector<float> Listen(int Tenths)
    {
        std::vector<float> Heard;
        for (; Tenths > 0; --Tenths) {
            Music.Update();
            std::ranges::copy(Device->Render(0.1f).Left, std::back_inserter(Heard));
        }
        return Heard;
    }

    static constexpr float Tolerance = ToneAmplitude / 30;
    const TPath Low = Write("Low.wav", ToneFile(200, 2));
    const TPath Middle = Write("Middle.wav", ToneFile(500, 2));
    const TPath High = Write("High.wav", ToneFile(1000, 2));
};

TEST_F(GameMusic, TheLatestWishStartsOnceTheOldPieceHasFaded)
{
    Music.Play(Low, 0.5f, 1);
    Listen(2);
    Music.Play(Middle, 0.5f, 1);
    Music.Play(High, 0.5f, 0.8f);
    Music.UpdateVolume();

    const auto Fade = Listen(5);
    EXPECT_NEAR(AmplitudeOf(Fade, 200), ToneAmplitude / 2, Tolerance);
    EXPECT_NEAR(AmplitudeOf(Fade, 1000), 0, Tolerance);
    Listen(2);
    EXPECT_NEAR(AmplitudeOf(Listen(5), 1000), 0.8f * ToneAmplitude, Tolerance);
    Listen(17);
    EXPECT_FALSE(Music.IsPlaying());
}

TEST_F(GameMusic, FollowsTheVolumeFactorsAndStartsNothingAtZero)
{
    Sound.MusicVolume = 0;
    Music.Play(Low, 0, 1);
    Listen(1);
    EXPECT_FALSE(Music.IsPlaying());

    Sound.MusicVolume = 1;
    Music.Play(Low, 0, 0.8f);
    Listen(1);
    Sound.MasterVolume = Sound.MusicVolume = 0.5f;
    Music.UpdateVolume();
    EXPECT_NEAR(AmplitudeOf(Listen(5), 200), 0.2f * ToneAmplitude, Tolerance);
}

class Playlist : public TAudioTest<TRecordingAudioDevice> {
protected:
    TRandom Random{1};
    TPlaylist List{Music, Random};
};

TEST_F(Playlist, FindsMusicOnceAndSurvivesLoopsAndLockedFolders)
{
    for (const char* Name :
         {"z.mp3", "LOUD.MP3", "notes.txt", ".hidden.ogg", "a.ogg/b.wav", "a.ogg/deep/c.aiff", "locked/x"})
        Write(Name);
    std::filesystem::create_directory_symlink(Folder.Path, Folder / "a.ogg/back");
    std::filesystem::create_symlink("self.ogg", Folder / "self.ogg");
    std::filesystem::permissions(Folder / "locked", std::filesystem::perms::none);

    int FolderCount = 0;
    EXPECT_TRUE(List.Scan(Folder.Path, [&](const TPath&) { ++FolderCount; }));
    EXPECT_THAT(List.Files(), ElementsAre(Folder / "z.mp3", Folder / "a.ogg/b.wav", Folder / "a.ogg/deep/c.aiff"));
    EXPECT_EQ(FolderCount, 4);
    std::filesystem::permissions(Folder / "locked", std::filesystem::perms::owner_all);

    EXPECT_FALSE(List.Scan(Folder / "missing"));
    EXPECT_EQ(List.PlayNext() + List.PlayPrevious(), "");
}

TEST_F(Playlist, PlaysEachFileOnceARoundAndRetracesItsSteps)
{
    constexpr int Count = 6;
    for (int Number = 0; Number < Count; ++Number)
        Write(std::to_string(Number) + ".ogg");
    List.Scan(Folder.Path);
    EXPECT_THAT(List.PlayPrevious(), testing::StartsWith("6. "));

    std::vector<std::string> Captions;
    std::set<std::string> Round;
    for (int Step = 0; Step < 2 * Count; ++Step) {
        Captions.push_back(List.PlayNext());
        Music.Update();
        const std::string Name = Device->PlayedStreams.back()->Name;
        EXPECT_EQ(Captions.back(), std::to_string(Step % Count + 1) + ". " + Name);
        if (Step == Count)
            Round.clear();
        EXPECT_TRUE(Round.insert(Name).second);
    }
    EXPECT_FALSE(std::equal(Captions.begin(), Captions.begin() + Count, Captions.begin() + Count));

    for (int Step = 2 * Count - 2; Step >= 0; --Step)
        EXPECT_EQ(List.PlayPrevious(), Captions[Step]);
}

TEST_F(Playlist, GivesNoCaptionForAFileThatWillNotPlay)
{
    Write("gone.ogg");
    Write("kept.ogg");
    List.Scan(Folder.Path);
    std::filesystem::remove(Folder / "gone.ogg");

    std::vector<std::string> Captions;
    for (int Step = 0; Step < 2; ++Step) {
        Captions.push_back(List.PlayNext());
        Music.Update();
    }
    std::ranges::sort(Captions);
    EXPECT_THAT(Captions, ElementsAre("", testing::EndsWith(". kept.ogg")));
    ASSERT_EQ(Device->PlayedStreams.size(), 1u);
    EXPECT_EQ(Device->PlayedStreams.back()->Name, "kept.ogg");
}

} // namespace
} // namespace Game
