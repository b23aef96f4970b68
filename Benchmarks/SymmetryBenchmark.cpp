#include "Fieldwright/Model/MapSymmetry.h"

#include <benchmark/benchmark.h>

namespace {

/// One frame's analysis of the largest map, with every origin and a hole in every tenth cell.
void Symmetry(benchmark::State& State)
{
    TRandom Random(1);
    TCombatMap Map{.Cells = TGrid<TMapCell>({256, 256})};
    for (TMapCell& Cell : Map.Cells)
        Cell.Present = !Random.Chance(0.1);
    while (CountOf(Map.Origins) < MaxOrigins)
        if (const TPoint Pos{Random(256), Random(256)}; Map.Cells[Pos].Present)
            Map.Origins.push_back({Pos});

    Fieldwright::TSymmetryHelper Helper;
    for ([[maybe_unused]] const auto Frame : State) {
        Helper.Update(Map);
        benchmark::DoNotOptimize(Helper.Unfairness(Map.Origins[0].Pos));
    }
}

BENCHMARK(Symmetry)->Name("Symmetry/256x256")->Unit(benchmark::kMillisecond);

} // namespace
