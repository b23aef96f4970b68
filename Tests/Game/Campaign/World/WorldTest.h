#pragma once

#include "Game/Core/Engine/Drawing/Panels.h"
#include "Support/Game/GameHarness.h"

#include <gtest/gtest.h>

namespace Game {

/// A campaign on the world map, with one human in it.
class TWorldTest : public testing::Test, public TGameHarness {
protected:
    TWorldTest() { SkipTutorial(); }

    void Begin(TControlKind Kind, int FastStartStock = 0)
    {
        StartCampaign(Scenario, [&](TCampaign& SetUp) {
            SetUp.Players[0].ControlKind = Kind;
            SetUp.Players[0].FastStartStock = FastStartStock;
        });
    }

    /// Until the menu is there and its buttons have grown.
    [[nodiscard]] bool AwaitMenu(const TMiniMenu& Menu)
    {
        const bool Opened = TickUntil([&] { return Menu.IsOpen(); });
        Tick(2 * TicksPerSecond);
        return Opened;
    }

    void PointAt(TMiniAction Action)
    {
        FollowWithMouse([&] { return View().MouseMenu.ButtonCentre(Action); });
    }

    void Choose(TMiniAction Action)
    {
        PointAt(Action);
        Click(Frame().CursorPos);
    }

    bool IsScreenWhite() { return RedOf(Paint()[{10, 10}]) > RedOf(LightCover) - 16; }

    TCampaign& Campaign() { return Game().Campaign; }
    TCampaignView& View() { return Game().CampaignView; }
    TMiniPlayer& Human() { return *std::ranges::find_if(Campaign().Players, &TMiniPlayer::IsHuman); }

    TSampleScenario Scenario;
};

} // namespace Game
