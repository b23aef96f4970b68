#pragma once

#include "Support/Game/GameHarness.h"
#include "Support/Game/SampleBoard.h"

#include <gtest/gtest.h>

namespace Game {

/// A quick combat that stands at the first turn of its one human, who has slot 0.
class TBoardViewTest : public testing::Test, public TGameHarness {
protected:
    /// The players take the origins in the order in which the map lists them.
    void Begin(const TCombatMap& Map)
    {
        SkipTutorial();
        StartQuickPlay(Map);
        for (TGamePlayer& Player : Combat().Players.Active()) {
            Player.Origin = Map.Origins[Player.Slot].Pos;
            Player.AILevel = std::min(Player.AILevel, 3);
        }
        Combat().Map.UpdatePlayerAreas();
        ASSERT_TRUE(TickUntil([&] { return Combat().Manager.AwaitingHuman && Game().ManagerView.IsFullyShown(); }));
    }

    void Choose(TCellColor Color)
    {
        Combat().Manager.OfferedColor = Color;
        ASSERT_TRUE(Combat().Manager.CommitColorChoice());
    }

    void Settle()
    {
        ASSERT_TRUE(TickUntil([&] { return Combat().Map.IsIdle(); }));
    }

    TCombat& Combat() { return Game().Combat; }
    TGameMapView& MapView() { return Game().MapView; }
    TPoint CentreOf(TPoint Cell) { return Game().MapScroll.View().CellToScreen(Cell) + CombatLayout.Centre; }
};

} // namespace Game
