#include "Platform/Audio/LoopbackAudioDevice.h"
#include "Support/TemporaryFolder.h"
#include "Support/Tones.h"

#include <gtest/gtest.h>

#include <thread>

/// These libraries synchronize their own threads with atomics that the thread sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libopenal.so\nrace:libpulse\n";
}

namespace {

constexpr float Tolerance = ToneAmplitude / 50;

class AudioDevice : public testing::Test {
protected:
    TPath Write(TByteView Bytes)
    {
        EXPECT_TRUE(WriteFile(Folder / "Tone.wav", Bytes));
        return Folder / "Tone.wav";
    }

    TTemporaryFolder Folder;
    TLoopbackAudioDevice Device;
};

TEST_F(AudioDevice, FrequencySetsPitchAndLengthWhateverTheStoredFormat)
{
    const auto Sample = Device.LoadSample("", ToneFile(1000, 0.2f, 22050, 2));
    Sample->Play(11025, 1, 0);
    Device.Render(0.3f);
    EXPECT_GT(AmplitudeOf(Device.Render(0.1f).Left, 500), ToneAmplitude / 2);
    EXPECT_LT(AmplitudeOf(Device.Render(0.1f).Left, 500), Tolerance);
}

TEST_F(AudioDevice, VolumeAndPanShapeTheTwoSides)
{
    const auto Sample = Device.LoadSample("", ToneFile(1000, 0.1f));
    const auto Hear = [&](float Volume, float Pan) {
        Sample->Play(44100, Volume, Pan);
        const TStereoMix Mix = Device.Render(0.2f);
        return std::pair(2 * AmplitudeOf(Mix.Left, 1000), 2 * AmplitudeOf(Mix.Right, 1000));
    };

    const auto [Left, Right] = Hear(1, 0);
    EXPECT_NEAR(Left, Right, Tolerance);
    EXPECT_NEAR(Hear(0.5f, 0).first, Left / 2, Tolerance);
    EXPECT_NEAR(Hear(1, -1).first, ToneAmplitude, Tolerance);
    EXPECT_NEAR(Hear(1, -1).second, 0, Tolerance);

    const auto [Far, Near] = Hear(1, 0.5f);
    EXPECT_GT(Near, 1.5f * Far);
    EXPECT_GT(Far, Near / 10);
}

TEST_F(AudioDevice, ASixthVoiceReplacesTheQuietest)
{
    const auto Sample = Device.LoadSample("", ToneFile(100, 10));
    const std::vector<float> Volumes{0.9f, 0.8f, 0.3f, 0.7f, 0.6f, 0.5f};
    for (std::size_t Voice = 0; Voice < Volumes.size(); ++Voice)
        Sample->Play(44100.0f * (Voice + 1), Volumes[Voice], -1);

    const TStereoMix Mix = Device.Render(0.5f);
    for (std::size_t Voice = 0; Voice < Volumes.size(); ++Voice)
        EXPECT_NEAR(AmplitudeOf(Mix.Left, 100.0f * (Voice + 1)), Voice == 2 ? 0 : Volumes[Voice] * ToneAmplitude,
                    Tolerance);
}

TEST_F(AudioDevice, AStreamPlaysUnbrokenToItsEnd)
{
    for (const int Channels : {1, 2, 6}) {
        const auto Stream = Device.OpenStream(Write(ToneFile(440, 2, 48000, Channels)));
        EXPECT_FALSE(Stream->IsPlaying());
        Stream->Play();

        // A gap or a repeated buffer would shift the phase, and the halves would cancel.
        EXPECT_NEAR(AmplitudeOf(Device.Render(1.95f).Right, 440), ToneAmplitude, Tolerance) << Channels;
        EXPECT_TRUE(Stream->IsPlaying());
        Device.Render(0.1f);
        EXPECT_FALSE(Stream->IsPlaying());
    }
}

TEST_F(AudioDevice, ASlideFallsEvenlyToExactlyItsTarget)
{
    const auto Stream = Device.OpenStream(Write(ToneFile(1000, 2)));
    Stream->SetVolume(0.8f);
    Stream->Play();
    Stream->SlideVolume(0, 1);
    Device.Render(0.45f);
    EXPECT_NEAR(AmplitudeOf(Device.Render(0.1f).Left, 1000), 0.4f * ToneAmplitude, Tolerance);
    Device.Render(0.47f);
    EXPECT_EQ(Stream->Volume(), 0);
}

TEST_F(AudioDevice, RefusesWhatIsNoSound)
{
    EXPECT_FALSE(Device.LoadSample("", {}));
    EXPECT_FALSE(Device.LoadSample("", AsBytes("OggS and nothing more")));
    EXPECT_FALSE(Device.LoadSample("", ToneFile(440, 0)));
    EXPECT_FALSE(Device.OpenStream(Folder / "Missing.ogg"));
    EXPECT_FALSE(Device.OpenStream(Write(AsBytes("Not music"))));
}

/// OpenAL reads its driver list once, so each of these cases needs a fresh process.
void ExpectQuietSuccessWithDriver(const char* Driver, bool (*Check)())
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", Driver, 1);
            setenv("ALSA_CONFIG_PATH", "/no/such/file", 1);
            std::exit(Check() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^$");
}

TEST(DefaultAudioDevice, IsQuietlyAbsentWithoutASoundCard)
{
    ExpectQuietSuccessWithDriver("alsa", [] { return !OpenDefaultAudioDevice(); });
}

TEST(DefaultAudioDevice, FeedsAndSlidesAStreamByItself)
{
    ExpectQuietSuccessWithDriver("null", [] {
        const TTemporaryFolder Folder;
        const auto Device = OpenDefaultAudioDevice();
        if (!Device || !WriteFile(Folder / "Tone.wav", ToneFile(440, 1)))
            return false;

        const auto Stream = Device->OpenStream(Folder / "Tone.wav");
        Stream->Play();
        Stream->SlideVolume(0.5f, 0.1f);
        for (int Patience = 3000; Patience > 0 && Stream->IsPlaying(); --Patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !Stream->IsPlaying() && Stream->Volume() == 0.5f;
    });
}

} // namespace
