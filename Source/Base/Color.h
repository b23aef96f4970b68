#pragma once

#include "Base/Numbers.h"

#include <cstdint>

/// 0xAARRGGBB, not premultiplied.
using TColor = std::uint32_t;

inline constexpr TColor White = 0xFFFFFFFF;
inline constexpr TColor Black = 0xFF000000;

constexpr int AlphaOf(TColor Color)
{
    return static_cast<int>(Color >> 24);
}

constexpr int RedOf(TColor Color)
{
    return static_cast<int>(Color >> 16 & 0xFF);
}

constexpr int GreenOf(TColor Color)
{
    return static_cast<int>(Color >> 8 & 0xFF);
}

constexpr int BlueOf(TColor Color)
{
    return static_cast<int>(Color & 0xFF);
}

/// Each channel is limited to 0..255.
constexpr TColor MakeColor(int Red, int Green, int Blue, int Alpha = 255)
{
    const auto Channel = [](int Value) { return static_cast<TColor>(std::clamp(Value, 0, 255)); };
    return Channel(Alpha) << 24 | Channel(Red) << 16 | Channel(Green) << 8 | Channel(Blue);
}

/// The colour with its alpha replaced.
constexpr TColor WithAlpha(TColor Color, int Alpha)
{
    return (Color & 0x00FFFFFF) | MakeColor(0, 0, 0, Alpha);
}

/// The colour with its alpha multiplied by `Alpha` / 255.
constexpr TColor AtAlpha(TColor Color, int Alpha)
{
    return WithAlpha(Color, AlphaOf(Color) * std::clamp(Alpha, 0, 255) / 255);
}

/// The colour with its alpha multiplied by an opacity of 0..1.
inline TColor Faded(TColor Color, float Opacity)
{
    return AtAlpha(Color, Round(Opacity * 255));
}

/// All four channels from `From` towards `To`, by a weight in steps of 1/256.
TColor MixColors(TColor From, TColor To, int Weight);

/// All four channels from `From` at 0 to `To` at 1, rounded.
TColor LerpColors(TColor From, TColor To, float Fraction);

/// The colours at the top and at the bottom of a text or a panel.
struct TGradient {
    TColor Top = White;
    TColor Bottom = White;

    friend constexpr bool operator==(TGradient, TGradient) = default;
};

inline TGradient Faded(TGradient Colors, float Opacity)
{
    return {Faded(Colors.Top, Opacity), Faded(Colors.Bottom, Opacity)};
}

inline TGradient LerpColors(TGradient From, TGradient To, float Fraction)
{
    return {LerpColors(From.Top, To.Top, Fraction), LerpColors(From.Bottom, To.Bottom, Fraction)};
}
