#pragma once

#include "Base/Color.h"

/// How many bits each channel keeps. L is a grey level in place of red, green and blue.
enum class TPixelFormat { A8R8G8B8, A4R4G4B4, R5G6B5, A4L4 };

/// The nearest colour that the format can hold.
TColor ReduceColor(TColor Color, TPixelFormat Format);

/// The colour with red, green and blue multiplied by its alpha.
constexpr TColor Premultiplied(TColor Color)
{
    const TColor Alpha = Color >> 24;
    const auto Scaled = [&](int Shift) { return ((Color >> Shift & 0xFF) * Alpha + 127) / 255 << Shift; };
    return (Color & Black) | Scaled(16) | Scaled(8) | Scaled(0);
}
