#pragma once

#include "Support/Game/MenuSteps.h"
#include "Support/Scenarios/SampleScenario.h"

#include <gtest/gtest.h>

namespace Game {

/// A game whose tutorial has been seen, and a scenario to change before it is installed.
class TMenuTest : public testing::Test, public TGameHarness {
protected:
    /// Ticks in which all icons of a menu have come in.
    static constexpr int Settling = 2 * TicksPerSecond;

    TMenuTest() { SkipTutorial(); }

    void StartIn(TGameMode Mode)
    {
        Start();
        Frame().GameMode = Mode;
    }

    /// Starts with the scenario loaded, as it is once it has been chosen.
    void StartWithScenario(TGameMode Mode)
    {
        const TPath Archive = Scenario.Write(Folder.Path);
        StartIn(Mode);
        ASSERT_TRUE(Campaign().LoadScenario(Archive));
    }

    TCampaign& Campaign() { return Game().Campaign; }
    TGameMode Mode() { return Frame().GameMode; }

    TSampleScenario Scenario;
};

} // namespace Game
