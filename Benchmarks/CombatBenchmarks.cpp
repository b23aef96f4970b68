#include "Game/Core/Rules/Computer/MoveSearch.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/RandomCombat.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;

struct TArena {
    TArena(std::uint64_t Seed, int Side, const std::vector<int>& Levels) : Random(Seed)
    {
        constexpr float Clutter = 0.01f;
        Soak::SetUpCombat(Combat, Soak::MakeRandomMap(Random, {Side, Side}, CountOf(Levels), Clutter), Levels);
    }

    TKeyCodes Codes;
    TRuleBook Book = Soak::MakeSampleBook(Codes);
    TRandom Random;
    TCombat Combat{Book, Random};
};

/// One decision of level 10, with the work of all its threads done on one. Budget: 50 ms.
void Search(benchmark::State& State)
{
    TArena Arena(1, 64, std::vector(8, 3));
    Arena.Combat.Settings.NoSpellMode = true;
    while (Arena.Combat.CombatRound < 12 || !Arena.Combat.Map.IsIdle())
        Arena.Combat.Tick();

    for ([[maybe_unused]] auto Pass : State) {
        const TMapOptState Root(Arena.Combat);
        int FirstColors = 0;
        for (TCellColor Color = 0; Color < CellColorCount; ++Color) {
            if (Root.IsLegal(Color)) {
                benchmark::DoNotOptimize(SearchFirstColor(Root, Color, 2, TSearchOrder::DistanceFirst));
                ++FirstColors;
            }
        }
        State.counters["colours"] = FirstColors;
    }
}
BENCHMARK(Search)->Name("Search/64x64")->Unit(benchmark::kMillisecond);

/// From set-up to result, over a range of seeds. Budget: 250 ms.
void WholeCombat(benchmark::State& State)
{
    std::uint64_t Seed = 0;
    for ([[maybe_unused]] auto Pass : State) {
        TArena Arena(++Seed, 32, {3, 5, 7, 8});
        while (!Arena.Combat.Manager.CombatOver)
            Arena.Combat.Tick();
        Arena.Combat.Players.RecordCombatResult();
    }
}
BENCHMARK(WholeCombat)->Name("Combat/32x32")->Iterations(20)->Unit(benchmark::kMillisecond);

/// The mean tick of twelve computers on the largest board, from the first move on. Budget: 3 ms.
void Tick(benchmark::State& State)
{
    TArena Arena(1, 256, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 8});
    for ([[maybe_unused]] auto Pass : State)
        Arena.Combat.Tick();
    State.counters["rounds"] = Arena.Combat.CombatRound;
}
BENCHMARK(Tick)->Name("Tick/256x256")->Iterations(50'000)->Unit(benchmark::kMillisecond);

} // namespace
