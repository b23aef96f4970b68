#pragma once

#include "Base/Color.h"

namespace Plotwright {

/// Each component is in 0..1.
struct TFloatColor {
    float Red = 0;
    float Green = 0;
    float Blue = 0;
    float Alpha = 1;
};

/// Each component is in 0..1; the hue makes one turn from red to red.
struct THSLColor {
    double Hue = 0;
    double Saturation = 0;
    double Lightness = 0;
    double Alpha = 1;
};

TColor FloatColorToARGB(TFloatColor Color);
TFloatColor ARGBToFloatColor(TColor Color);

THSLColor RGBToHSL(TFloatColor Color);
TFloatColor HSLToRGB(THSLColor Color);

inline TColor HSLToARGB(THSLColor Color)
{
    return FloatColorToARGB(HSLToRGB(Color));
}

/// How bright the eye finds a colour: in 0..1, and as the level of the grey that matches it.
double PerceivedBrightness(TColor Color);
int GreyLevel(TColor Color);

} // namespace Plotwright
