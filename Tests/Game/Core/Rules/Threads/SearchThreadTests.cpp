#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/RandomCombat.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

struct TThreadedCombat {
    TThreadedCombat(std::uint64_t Seed, int Side) : Random(Seed)
    {
        Combat.Settings.MultiCore = true;
        Soak::SetUpCombat(Combat, Soak::MakeRandomMap(Random, {Side, Side}, 3, 0.05f), {9, 10, 10});
    }

    TKeyCodes Codes;
    TRuleBook Book = Soak::MakeSampleBook(Codes);
    TRandom Random;
    TCombat Combat{Book, Random};
};

TEST(SearchThreads, GiveTheSameCombatHoweverLongTheyTake)
{
    for (std::uint64_t Seed = 1; Seed <= 2; ++Seed) {
        TThreadedCombat Awaited(Seed, 12);
        while (!Awaited.Combat.Manager.CombatOver)
            Soak::AutoTick(Awaited.Combat);

        // This one goes on ticking, and recomputing what the search started from, meanwhile.
        TThreadedCombat Polled(Seed, 12);
        while (!Polled.Combat.Manager.CombatOver) {
            Polled.Combat.Tick();
            if (Polled.Combat.ExtremeAI.IsStarted())
                Polled.Combat.Map.UpdatePlayerAreas();
        }

        for (const TGamePlayer& Player : Awaited.Combat.Players.Active())
            EXPECT_TRUE(Player.Usage == Polled.Combat.Players[Player.Slot].Usage) << Seed;
        EXPECT_EQ(Awaited.Random.Bits(), Polled.Random.Bits()) << Seed;
    }
}

TEST(SearchThreads, CanBeCalledOffOrLeftBehind)
{
    constexpr int EndlessDepth = 40;
    TThreadedCombat Game(1, 64);
    TExtremeAI& Search = Game.Combat.ExtremeAI;

    Search.StartSearch(EndlessDepth, TSearchOrder::AreaFirst);
    EXPECT_TRUE(Search.IsSearching());
    Search.TerminateThreads();
    Search.AwaitThreads();
    EXPECT_EQ(Search.PickBest(), NoColor);

    Search.StartSearch(EndlessDepth, TSearchOrder::AreaFirst);
    Game.Combat.Reset();
    EXPECT_FALSE(Search.IsStarted() || Search.IsSearching());
}

} // namespace
} // namespace Game
