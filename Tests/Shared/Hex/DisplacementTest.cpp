#include "Shared/Hex/Displacement.h"

#include <gtest/gtest.h>

using enum TDisplaceCommand;

TEST(Displacement, StepsTakeCellsOfBothRowsToTheirNeighbour)
{
    const std::pair<TDisplaceCommand, int> Steps[] = {{MoveCellsUpRight, 0},   {MoveCellsRight, 1},
                                                      {MoveCellsDownRight, 2}, {MoveCellsDownLeft, 3},
                                                      {MoveCellsLeft, 4},      {MoveCellsUpLeft, 5}};
    for (const auto& [Command, Direction] : Steps) {
        const TDisplacement Move = PlanDisplacement(Command, {9, 9}, std::nullopt);
        for (const TPoint Cell : {TPoint{4, 4}, TPoint{4, 5}, TPoint{0, 0}}) {
            EXPECT_EQ(Move.Target(Cell), GetNeighbour(Cell, Direction));
            EXPECT_EQ(Move.Source(GetNeighbour(Cell, Direction)), Cell);
        }
    }
}

TEST(Displacement, WholeMapCommandsMoveByEvenRowsOnly)
{
    TGrid<int> Cells({10, 10});
    const auto Box = [&] { return BoundingBox(Cells, [](int Cell) { return Cell != 0; }); };
    EXPECT_EQ(PlanDisplacement(ShrinkMapToFit, Cells.Size(), Box()).NewSize, Cells.Size());

    Cells[{8, 7}] = 1;
    Cells[{7, 8}] = 2;
    const struct {
        TDisplaceCommand Command;
        TPoint Size, FirstCell;
    } Cases[] = {{CenterMap, {10, 10}, {5, 5}},
                 {ShrinkMapToFit, {2, 3}, {1, 1}},
                 {GrowMap, {14, 14}, {10, 9}},
                 {MoveCellsUp, {10, 10}, {8, 5}},
                 {MoveCellsDown, {10, 10}, {8, 9}}};
    for (const auto& Case : Cases) {
        const auto Moved = PlanDisplacement(Case.Command, Cells.Size(), Box()).Apply(Cells, [](TPoint) { return 0; });
        ASSERT_EQ(Moved.Size(), Case.Size);
        EXPECT_EQ(Moved[Case.FirstCell], 1);
    }
}
