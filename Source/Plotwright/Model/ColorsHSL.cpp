#include "Plotwright/Model/ColorsHSL.h"

namespace Plotwright {

namespace {

/// One channel rises from `Low` to `High` and falls back over a turn of the hue.
float HueToChannel(double Hue, double High, double Low)
{
    const double Turn = Hue - std::floor(Hue);
    const double Share = std::clamp(std::min(Turn, 2.0 / 3 - Turn) * 6, 0.0, 1.0);
    return static_cast<float>(Low + (High - Low) * Share);
}

/// In sixths of a turn, from -1 to 5.
double HueOf(TFloatColor Color, float Highest, double Spread)
{
    if (Color.Red == Highest)
        return (Color.Green - Color.Blue) / Spread;
    if (Color.Green == Highest)
        return 2 + (Color.Blue - Color.Red) / Spread;
    return 4 + (Color.Red - Color.Green) / Spread;
}

} // namespace

TColor FloatColorToARGB(TFloatColor Color)
{
    return MakeColor(Round(Color.Red * 255), Round(Color.Green * 255), Round(Color.Blue * 255),
                     Round(Color.Alpha * 255));
}

TFloatColor ARGBToFloatColor(TColor Color)
{
    return {Ratio(RedOf(Color), 255), Ratio(GreenOf(Color), 255), Ratio(BlueOf(Color), 255),
            Ratio(AlphaOf(Color), 255)};
}

THSLColor RGBToHSL(TFloatColor Color)
{
    const auto [Lowest, Highest] = std::minmax({Color.Red, Color.Green, Color.Blue});
    const double Sum = double{Highest} + Lowest;
    const double Spread = double{Highest} - Lowest;
    if (Spread == 0)
        return {0, 0, Sum / 2, Color.Alpha};

    const double Hue = HueOf(Color, Highest, Spread) / 6;
    return {Hue < 0 ? Hue + 1 : Hue, Spread / (Sum >= 1 ? 2 - Sum : Sum), Sum / 2, Color.Alpha};
}

TFloatColor HSLToRGB(THSLColor Color)
{
    const auto [Hue, Saturation, Lightness, Alpha] = Color;
    const double High = Lightness + Saturation * std::min(Lightness, 1 - Lightness);
    const double Low = 2 * Lightness - High;
    return {HueToChannel(Hue + 1.0 / 3, High, Low), HueToChannel(Hue, High, Low),
            HueToChannel(Hue - 1.0 / 3, High, Low), static_cast<float>(Alpha)};
}

double PerceivedBrightness(TColor Color)
{
    return (0.3 * RedOf(Color) + 0.59 * GreenOf(Color) + 0.11 * BlueOf(Color)) / 255;
}

int GreyLevel(TColor Color)
{
    return (5 * RedOf(Color) + 8 * GreenOf(Color) + 3 * BlueOf(Color)) / 16;
}

} // namespace Plotwright
