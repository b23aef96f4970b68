#include "Support/Game/GameHarness.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(Logo, FinishesFadingInBeforeAClickEndsIt)
{
    TGameHarness Harness;
    Harness.Start();
    Harness.Click({10, 10});
    Harness.Tick(128 + 63);
    EXPECT_EQ(Harness.Frame().GameMode, ModeLogo);
    Harness.Tick();
    EXPECT_EQ(Harness.Frame().GameMode, ModeMainMenu);

    Harness.Start();
    Harness.Tick(900);
    EXPECT_EQ(Harness.Frame().GameMode, ModeLogo);
    EXPECT_TRUE(Harness.TickUntilMode(ModeMainMenu, 70));
}

TEST(PromptScreens, IgnoreKeysWhileFadingInThenLeadOn)
{
    const std::tuple<const char*, TGameMode, TGameMode> Cases[] = {
        {"Credits", ModeCredits, ModeMainMenu},
        {"ScenarioFailed", ModeScenarioFailed, ModeSelectScenario},
        {"LoadFailed", ModeLoadFailed, ModeLoadGame},
        {"EmptyStory", ModeStory, ModeWorldMap}};
    TGameHarness Harness;
    Harness.Start();
    for (const auto& [Name, Mode, Next] : Cases) {
        Harness.Frame().GameMode = Mode;
        Harness.Tick(60);
        Harness.PressKey(Key::Space);
        Harness.Tick(200);
        ASSERT_EQ(Harness.Frame().GameMode, Mode);
        Harness.PressKey(Key::Space);
        EXPECT_TRUE(Harness.TickUntilMode(Next, 100)) << Name;
    }

    Harness.Frame().GameMode = ModeCredits;
    Harness.Tick(1200);
    EXPECT_EQ(Harness.Frame().GameMode, ModeCredits);
    EXPECT_TRUE(Harness.TickUntilMode(ModeMainMenu, 100)) << "the credits end by themselves";
}

TEST(VolumeOverlay, TheKeypadStepsEachVolumeWithinItsRange)
{
    TGameHarness Harness;
    Harness.Start({"-nosound"});
    Harness.Tick(200);
    for (const int Pressed :
         {Key::KeypadPlus, Key::KeypadMinus, Key::KeypadMultiply, Key::KeypadMinus, Key::KeypadMinus,
          Key::KeypadMultiply, Key::KeypadMinus, Key::KeypadPlus, Key::KeypadPlus, Key::KeypadPlus})
        Harness.PressKey(Pressed);

    const TGameSound& Sound = Harness.Engine().Sound;
    EXPECT_FLOAT_EQ(Sound.MusicVolume, 0.95f);
    EXPECT_FLOAT_EQ(Sound.EffectsVolume, 0.9f);
    EXPECT_FLOAT_EQ(Sound.MasterVolume, 0.15f);
    EXPECT_EQ(Harness.TimesPlayed("MouseClick.ogg"), 0) << "the logo must not hear these keys";
    Harness.Tick(60);
    Harness.AddToGalleryAtBothSizes("Volume");
}

} // namespace
} // namespace Game
