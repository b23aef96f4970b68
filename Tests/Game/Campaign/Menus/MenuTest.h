#pragma once

#include "Support/Game/MenuSteps.h"
#include "Support/Scenarios/SampleScenario.h"

#include <gtest/gtest.h>

namespace Game {

/// A game whose tutorial has been seen, and a scenario to change before it is installed.
class TMenuTest : public testing::Test, public TGameHarness {
protected:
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

    /// Adds the screen to the gallery small and large, once its icons have settled.
    void Photograph(const std::string& Name)
    {
        Tick(120);
        AddToGallery(Name);
        const TPoint Size = Frame().ScreenSize;
        Resize({1920, 1080});
        Tick(120 * 5);
        AddToGallery(Name + "Large");
        Resize(Size);
        Tick(120);
    }

    TCampaign& Campaign() { return Game().Campaign; }
    TGameMode Mode() { return Frame().GameMode; }

    TSampleScenario Scenario;
};

} // namespace Game
