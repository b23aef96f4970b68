#include "Shared/Hex/HexGeometry.h"

#include <algorithm>

namespace {

/// Whether a ray from the point to the right meets the edge.
bool CrossesEdge(TPoint Point, TPoint From, TPoint To)
{
    if (Point.Y <= std::min(From.Y, To.Y) || Point.Y > std::max(From.Y, To.Y))
        return false;
    return Point.X <= (Point.Y - From.Y) * (To.X - From.X) / (To.Y - From.Y) + From.X;
}

/// The few positions whose hexagons can hold the point.
TCellRange CellsAround(const THexView& View, TPoint ScreenPoint)
{
    const TPoint GridPoint = ScreenPoint + View.Scroll;
    const TPoint Guess{GridPoint.X / View.Layout.Pitch.X, GridPoint.Y / View.Layout.Pitch.Y};
    return {Guess - TPoint{2, 2}, Guess + TPoint{1, 1}};
}

} // namespace

bool PointInPolygon(TPoint Point, std::span<const TPoint> Corners)
{
    bool Inside = false;
    for (std::size_t Index = 0; Index < Corners.size(); ++Index)
        if (CrossesEdge(Point, Corners[Index], Corners[(Index + 1) % Corners.size()]))
            Inside = !Inside;
    return Inside;
}

bool PointInHexagon(const THexLayout& Layout, TPoint Point)
{
    return PointInPolygon(Point, Layout.Corners);
}

TCellRange THexView::VisibleCellRange() const
{
    const TPoint First{Scroll.X / Layout.Pitch.X - 2, Scroll.Y / Layout.Pitch.Y - 2};
    return {First, First + TPoint{ViewSize.X / Layout.Pitch.X + 3, ViewSize.Y / Layout.Pitch.Y + 3}};
}

TPoint THexView::ScreenToCell(TPoint ScreenPoint, TPoint GridSize) const
{
    const TCellRange Candidates =
        CellsAround(*this, ScreenPoint).Intersect(VisibleCellRange()).Intersect(TCellRange::OfSize(GridSize));

    TPoint Hit = NoPoint;
    for (const TPoint Cell : Candidates) {
        const bool CanWin = Hit == NoPoint || (Layout.SeamGoesToLowerRow && Cell.Y > Hit.Y);
        if (CanWin && PointInHexagon(Layout, ScreenPoint - Layout.Centre - CellToScreen(Cell)))
            Hit = Cell;
    }
    return Hit;
}

float THexView::CellSoundPan(TPoint Cell) const
{
    if (ViewSize.X <= 0)
        return 0.0f;
    const auto Across = static_cast<float>(std::clamp(CellToScreen(Cell).X, 0, ViewSize.X));
    return (Across / static_cast<float>(ViewSize.X) - 0.5f) * 0.5f;
}
