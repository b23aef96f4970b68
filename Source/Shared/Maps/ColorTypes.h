#pragma once

#include "Base/Color.h"

#include <array>
#include <cstdint>

/// A territory colour: an index into `TerritoryColors`, or `NoColor`.
using TCellColor = int;

constexpr TCellColor NoColor = -1;
constexpr int CellColorCount = 9;

namespace CellColor {
constexpr TCellColor Red = 0;
constexpr TCellColor Green = 1;
constexpr TCellColor Cyan = 2;
constexpr TCellColor Yellow = 3;
constexpr TCellColor Orange = 4;
constexpr TCellColor White = 5;
constexpr TCellColor Purple = 6;
constexpr TCellColor Blue = 7;
constexpr TCellColor Brown = 8;
} // namespace CellColor

inline constexpr std::array<TColor, CellColorCount> TerritoryColors{
    0xFFFF0000, 0xFF00FF00, 0xFF75B0FF, 0xFFFFFF40, 0xFFFFAD00, 0xFFE6EEF3, 0xFF9B16FF, 0xFF0000FF, 0xFF94603C};

constexpr bool IsCellColor(int Value)
{
    return Value >= 0 && Value < CellColorCount;
}

/// Anything that is not one of the nine colours is shown as bare stone.
constexpr TColor TerritoryColor(TCellColor Color)
{
    constexpr TColor Stone = 0xFF6C644F;
    return IsCellColor(Color) ? TerritoryColors[static_cast<std::size_t>(Color)] : Stone;
}

enum class TMagicColor : std::int8_t { None = -1, Yellow, Blue, Red, Purple, Green };

constexpr int MagicColorCount = 5;

inline constexpr std::array<TMagicColor, MagicColorCount> MagicColors{
    TMagicColor::Yellow, TMagicColor::Blue, TMagicColor::Red, TMagicColor::Purple, TMagicColor::Green};

/// The territory colour on which the gems of a magic colour lie.
constexpr TCellColor GemCellColor(TMagicColor Magic)
{
    constexpr std::array<TCellColor, MagicColorCount> Colors{CellColor::Yellow, CellColor::Cyan, CellColor::Red,
                                                             CellColor::Purple, CellColor::Green};
    return Magic == TMagicColor::None ? NoColor : Colors[static_cast<std::size_t>(Magic)];
}
