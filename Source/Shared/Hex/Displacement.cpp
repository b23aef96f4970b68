#include "Shared/Hex/Displacement.h"

namespace {

constexpr TPoint GrowthPerSide{2, 2};

TDisplacement Step(int Direction, TPoint GridSize)
{
    return {GetNeighbour({0, 0}, Direction), GridSize};
}

TDisplacement Centering(TPoint GridSize, TCellRange Content)
{
    const TPoint Spare = GridSize - Content.Size();
    const int Rows = Spare.Y / 2 - Content.First.Y;
    return {{Spare.X / 2 - Content.First.X, Rows / 2 * 2}, GridSize};
}

TDisplacement Cropping(TCellRange Content)
{
    // Starting on an even row keeps every row shifted the way it was.
    if (IsShiftedRow(Content.First.Y))
        --Content.First.Y;
    return {-Content.First, Content.Size()};
}

} // namespace

TPoint TDisplacement::Target(TPoint Pos) const
{
    const bool OneColumnFurther = IsShiftedRow(Offset.Y) && IsShiftedRow(Pos.Y);
    return Pos + Offset + TPoint{OneColumnFurther ? 1 : 0, 0};
}

TPoint TDisplacement::Source(TPoint Pos) const
{
    const bool OneColumnFurther = IsShiftedRow(Offset.Y) && !IsShiftedRow(Pos.Y);
    return Pos - Offset - TPoint{OneColumnFurther ? 1 : 0, 0};
}

TDisplacement PlanDisplacement(TDisplaceCommand Command, TPoint GridSize, std::optional<TCellRange> Content)
{
    const TDisplacement Unchanged{{0, 0}, GridSize};
    switch (Command) {
    case TDisplaceCommand::MoveCellsUpLeft: return Step(HexDirection::UpLeft, GridSize);
    case TDisplaceCommand::MoveCellsUpRight: return Step(HexDirection::UpRight, GridSize);
    case TDisplaceCommand::MoveCellsLeft: return Step(HexDirection::Left, GridSize);
    case TDisplaceCommand::MoveCellsRight: return Step(HexDirection::Right, GridSize);
    case TDisplaceCommand::MoveCellsDownLeft: return Step(HexDirection::DownLeft, GridSize);
    case TDisplaceCommand::MoveCellsDownRight: return Step(HexDirection::DownRight, GridSize);
    case TDisplaceCommand::MoveCellsUp: return {{0, -2}, GridSize};
    case TDisplaceCommand::MoveCellsDown: return {{0, 2}, GridSize};
    case TDisplaceCommand::GrowMap: return {GrowthPerSide, GridSize + GrowthPerSide * 2};
    case TDisplaceCommand::CenterMap: return Content ? Centering(GridSize, *Content) : Unchanged;
    case TDisplaceCommand::ShrinkMapToFit: return Content ? Cropping(*Content) : Unchanged;
    }
    return Unchanged;
}
