#pragma once

#include "Shared/Hex/CellRange.h"

#include <array>
#include <span>

/// The pixel measures of one kind of hexagonal grid.
struct THexLayout {
    TPoint Pitch;                  ///< From one cell to the next; odd rows are shifted by half of X.
    TPoint Centre;                 ///< Of the hexagon, from the top-left corner of the cell's picture.
    std::array<TPoint, 6> Corners; ///< From the centre.
    bool SeamGoesToLowerRow;       ///< Who gets the pixels where the hexagons of two rows overlap.
};

inline constexpr THexLayout CombatLayout{
    {20, 17}, {10, 11}, {{{10, -6}, {0, -12}, {-10, -6}, {-10, 6}, {0, 12}, {10, 6}}}, true};

inline constexpr THexLayout WorldLayout{
    {40, 33}, {20, 23}, {{{20, -12}, {0, -23}, {-20, -12}, {-20, 12}, {0, 23}, {20, 12}}}, false};

/// The even-odd test. Right and bottom edges count as inside, left and top ones do not.
bool PointInPolygon(TPoint Point, std::span<const TPoint> Corners);

/// The point is measured from the hexagon's centre.
bool PointInHexagon(const THexLayout& Layout, TPoint Point);

/// A grid as a scrolled view shows it: where its cells are on the screen, and which are in sight.
struct THexView {
    THexLayout Layout;
    TPoint Scroll; ///< The grid pixel that lies in the view's top-left corner.
    TPoint ViewSize;

    /// The top-left corner of the cell's picture.
    constexpr TPoint CellToScreen(TPoint Cell) const
    {
        const int Shift = (Cell.Y & 1) * Layout.Pitch.X / 2;
        return TPoint{Cell.X * Layout.Pitch.X + Shift, Cell.Y * Layout.Pitch.Y} - Scroll;
    }

    /// The positions in sight and a small border, which may reach beyond the grid.
    TCellRange VisibleCellRange() const;

    /// The visible position of a grid of that size that lies under the point, or `NoPoint`.
    TPoint ScreenToCell(TPoint ScreenPoint, TPoint GridSize) const;

    /// Where a sound made at the cell is heard: -0.25 at the view's left edge, 0.25 at its right.
    float CellSoundPan(TPoint Cell) const;
};
