#include "Base/Color.h"

namespace {

TColor CombineChannels(TColor From, TColor To, auto Combine)
{
    return MakeColor(Combine(RedOf(From), RedOf(To)), Combine(GreenOf(From), GreenOf(To)),
                     Combine(BlueOf(From), BlueOf(To)), Combine(AlphaOf(From), AlphaOf(To)));
}

} // namespace

TColor MixColors(TColor From, TColor To, int Weight)
{
    constexpr int Widen = 65535 / 255;
    return CombineChannels(From, To,
                           [Weight](int A, int B) { return (A * Widen + ((B - A) * Widen * Weight >> 8)) >> 8; });
}

TColor LerpColors(TColor From, TColor To, float Fraction)
{
    return CombineChannels(From, To, [Fraction](int A, int B) { return Round(Lerp<float>(A, B, Fraction)); });
}
