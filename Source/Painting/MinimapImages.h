#pragma once

#include "Framework/Image.h"

/// The sheets from which a world map is drawn, in the game and in the scenario editor.
struct TMinimapImages {
    TImage MiniCells;
    TImage MiniGlow;
    TImage MiniReflex;
    TImage MiniBlink;
    TImage MiniItems;
    TImage Hieroglyph;
};

/// The patterns of "minicells.image".
namespace MiniCellFrame {
constexpr int Base = 0;
constexpr int Rim = 3;
constexpr int Empty = 4;
} // namespace MiniCellFrame

/// The patterns of "miniitems.image"; the items are in the order of `TMinimapItem`.
namespace MiniItemFrame {
constexpr int Body = 0;
constexpr int Highlight = 1;
constexpr int FirstItem = 2;
} // namespace MiniItemFrame

inline constexpr int HieroglyphCount = 30;

// Where the pictures of a world map go. `Screen` is what `CellToScreen` gives for the cell.

constexpr TBox MiniCellBox(TVec2 Screen)
{
    return {Screen, {40, 46}};
}

/// Items and pawns overlap their neighbours a little.
constexpr TBox MiniItemBox(TVec2 Screen)
{
    return {Screen - TVec2(7, 7), {54, 61}};
}

constexpr TBox MiniItemGlowBox(TVec2 Screen)
{
    return {Screen - TVec2(32, 29), {104, 104}};
}
