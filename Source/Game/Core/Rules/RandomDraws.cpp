#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

int RandomExcept(TRandom& Random, int Count, int Excluded)
{
    if (Excluded < 0 || Excluded >= Count)
        return Random(Count);
    const int Drawn = Random(Count - 1);
    return Drawn < Excluded ? Drawn : Drawn + 1;
}

} // namespace

TCellColor RandomCellColor(TRandom& Random)
{
    return Random(CellColorCount);
}

TCellColor RandomCellColorExcept(TRandom& Random, TCellColor Excluded)
{
    return RandomExcept(Random, CellColorCount, Excluded);
}

TMagicColor RandomMagicColorExcept(TRandom& Random, TMagicColor Excluded)
{
    return MagicColors[RandomExcept(Random, MagicColorCount, static_cast<int>(Excluded))];
}

double WithFurtherTries(double Chance, int Tries, double ChancePerTry)
{
    for (int Try = 0; Try < Tries; ++Try)
        Chance = 1 - (1 - Chance) * (1 - ChancePerTry);
    return Chance;
}

float FourValueDraw(TRandom& Random)
{
    const std::array Values{Random(), Random(), Random(), Random()};
    return Random.Pick(Values);
}

} // namespace Game
