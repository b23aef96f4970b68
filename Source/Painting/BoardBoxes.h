#pragma once

#include "Base/Rect.h"
#include "Shared/Maps/MapCell.h"

// Where the pictures of a combat board go. `Screen` is what `CellToScreen` gives for the cell.

inline constexpr TPoint CellPictureSize{20, 23};
inline constexpr TPoint SlotPictureSize{60, 58};
inline constexpr TPoint MarkerPictureSize{42, 42};

constexpr TBox CellBox(TPoint Screen)
{
    return {Screen, CellPictureSize};
}

/// A large slot covers its centre cell and the ring around it.
constexpr TBox SlotBox(TPoint Screen)
{
    return {Screen - TPoint{20, 18}, SlotPictureSize};
}

/// The marker of a player's origin.
constexpr TBox MarkerBox(TPoint Screen)
{
    return {Screen - TPoint{11, 10}, MarkerPictureSize};
}

/// The box with a border all round, as the shadow of a picture has.
constexpr TBox ShadowBox(const TBox& Box, float Border = 1)
{
    return TBox::Around(Box.Centre(), Box.Size + TVec2(Border, Border) * 2);
}

/// The pictures of the red and the purple gem sit a pixel higher than the others.
inline TPoint GemCellToScreen(TPoint Screen, const TMapCell& Cell)
{
    const bool Raised = Cell.Present && (Cell.Gem() == TMagicColor::Red || Cell.Gem() == TMagicColor::Purple);
    return Screen - TPoint{0, Raised ? 1 : 0};
}
