#pragma once

#include "Base/WeightedList.h"
#include "Shared/Maps/ColorTypes.h"

namespace Game {

TCellColor RandomCellColor(TRandom& Random);
TCellColor RandomCellColorExcept(TRandom& Random, TCellColor Excluded);
TMagicColor RandomMagicColorExcept(TRandom& Random, TMagicColor Excluded);

/// Uniform in [0, 1): one of four values drawn, as the rolls of magic are made.
float FourValueDraw(TRandom& Random);

/// The chance that a roll succeeds, or else any of so many further tries.
double WithFurtherTries(double Chance, int Tries, double ChancePerTry);

/// A magic colour, each as likely as `WeightOf(Color)` says; `None` when no weight is positive.
TMagicColor DrawMagicColor(TRandom& Random, auto WeightOf)
{
    TIntProbList Choices;
    for (const TMagicColor Color : MagicColors)
        if (const auto Weight = static_cast<float>(WeightOf(Color)); Weight > 0)
            Choices.Add(static_cast<int>(Color), Weight);
    return Choices.IsEmpty() ? TMagicColor::None : static_cast<TMagicColor>(Choices.Pick(Random));
}

/// Up to `Count` of the items, drawn without replacement.
template <typename T>
std::vector<T> DrawSample(TRandom& Random, std::vector<T> Items, int Count)
{
    Random.Shuffle(Items);
    Items.resize(std::clamp(Count, 0, CountOf(Items)));
    return Items;
}

} // namespace Game
