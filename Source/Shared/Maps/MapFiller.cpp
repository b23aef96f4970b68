#include "Shared/Maps/MapFiller.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SpreadNoise = 0.1;

} // namespace

TCellColor TMapFiller::PickWeighted()
{
    return Weights.IsEmpty() ? Random(CellColorCount) : Weights.Pick(Random);
}

TCellColor TMapFiller::PickByMethod(const TSurroundings& Seen)
{
    switch (Method) {
    case TFillMethod::Sparse: return PickSparse(Seen);
    case TFillMethod::Spread: return Random.Chance(SpreadNoise) ? PickWeighted() : PickSparse(Seen);
    case TFillMethod::Bunches: return PickBunched(Seen);
    case TFillMethod::Regular: break;
    }
    return PickWeighted();
}

TCellColor TMapFiller::PickSparse(const TSurroundings& Seen)
{
    if (!Seen.Present)
        return PickWeighted();

    const int Least = std::ranges::min(Seen.NeighbourCounts);
    InPlay.Clear();
    for (TCellColor Color = 0; Color < CellColorCount; ++Color)
        if (const TWeightedKey* Entry = Weights.Find(Color); Entry && Seen.NeighbourCounts[Color] == Least)
            InPlay.Add(Color, Entry->Weight);
    return PickInPlay();
}

TCellColor TMapFiller::PickBunched(const TSurroundings& Seen)
{
    InPlay.Clear();
    for (TCellColor Color = 0; Color < CellColorCount; ++Color) {
        const int Sightings = Seen.NeighbourCounts[Color] + (Seen.Own == Color ? 1 : 0);
        if (const TWeightedKey* Entry = Weights.Find(Color); Entry && Sightings > 0)
            InPlay.Add(Color, std::ldexp(Entry->Weight, Sightings - 1));
    }
    return PickInPlay();
}

TCellColor TMapFiller::PickBunchedAll(const TSurroundings& Seen)
{
    InPlay.Clear();
    for (TCellColor Color = 0; Color < CellColorCount; ++Color)
        InPlay.Add(Color, static_cast<float>(std::pow(Bunching, Seen.NeighbourCounts[Color])));
    return PickInPlay();
}

TCellColor TMapFiller::PickInPlay()
{
    return InPlay.IsEmpty() ? PickWeighted() : InPlay.Pick(Random);
}
