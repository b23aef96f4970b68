#include "Base/Text.h"
#include "Support/Game/GameHarness.h"
#include "Support/Scenarios/SampleScenario.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(Tutorial, APageShowsOnceTakesAllInputAndComesBackOnF1)
{
    TGameHarness Harness;
    const auto PageIsUp = [&] { return Harness.Frame().TutorialVisible; };
    Harness.StartQuickPlay(MakeSampleMap(2));
    Harness.Tick(100);
    ASSERT_TRUE(PageIsUp());

    Harness.PressKey(Key::Function(2));
    EXPECT_FALSE(Harness.Game().Combat.Manager.SkipMode);
    Harness.PressKey(Key::Enter, true);
    Harness.Tick(40);
    EXPECT_FALSE(PageIsUp());

    Harness.StartQuickPlay(MakeSampleMap(2));
    Harness.Tick(100);
    EXPECT_FALSE(PageIsUp()) << "a page that was seen stays seen after a restart";
    Harness.PressKey(Key::Function(1));
    Harness.Tick();
    EXPECT_TRUE(PageIsUp());

    Harness.Frame().GameMode = ModeCredits;
    Harness.Tick(5);
    EXPECT_FALSE(PageIsUp()) << "a page ends with its situation";
}

TEST(Tutorial, EveryPageFitsItsBox)
{
    TGameHarness Harness;
    Harness.Start();
    const std::pair<const char*, int> Pages[] = {
        {"MinimapViewDesc", 368},  {"TutRankingsDesc", 368},   {"TutHumCombatDesc", 368},    {"TutCpuCombatDesc", 368},
        {"TutMagicMenuDesc", 368}, {"TutWizardMenuDesc", 368}, {"TutWizardRewardsDesc", 134}};
    for (const auto& [Key, Room] : Pages) {
        const std::string Text = ConvertLineBreaks(Harness.Engine().Phrases.GetText(Key));
        EXPECT_LE(Harness.Engine().Fonts.ErasBk15.HeightInBox(Text, 684, {.Indent = 12, .Gap = 4, .LineSpacing = 0}),
                  Room)
            << Key;
    }
}

} // namespace
} // namespace Game
