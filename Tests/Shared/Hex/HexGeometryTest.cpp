#include "Shared/Hex/HexGeometry.h"
#include "Shared/Hex/Neighbours.h"

#include <gtest/gtest.h>

TEST(HexGeometry, NeighboursLieClockwiseAroundACellOfEitherRow)
{
    const THexView View{CombatLayout, {0, 0}, {800, 600}};
    const TPoint Steps[] = {{10, -17}, {20, 0}, {10, 17}, {-10, 17}, {-20, 0}, {-10, -17}};
    for (const TPoint Cell : {TPoint{4, 4}, TPoint{4, 5}, TPoint{-2, -1}})
        for (int Direction = -1; Direction <= 6; ++Direction)
            EXPECT_EQ(View.CellToScreen(GetNeighbour(Cell, Direction)) - View.CellToScreen(Cell),
                      Steps[(Direction + 6) % 6]);
}

TEST(HexGeometry, EveryPixelOfACellsBodyPicksThatCell)
{
    for (const THexLayout& Layout : {CombatLayout, WorldLayout}) {
        const THexView View{Layout, {-37, -11}, {400, 300}};
        const TPoint Reach = Layout.Corners[5] - TPoint{1, 2};
        for (const TPoint Cell : TCellRange::OfSize({5, 6}))
            for (const TPoint Offset : TCellRange{-Reach, Reach})
                ASSERT_EQ(View.ScreenToCell(View.CellToScreen(Cell) + Layout.Centre + Offset, {5, 6}), Cell);
        EXPECT_EQ(View.ScreenToCell({5, 5}, {5, 6}), NoPoint);
        EXPECT_EQ(View.ScreenToCell({399, 299}, {5, 6}), NoPoint);
    }
}

TEST(HexGeometry, SeamsGoLeftAndToTheRowTheLayoutNames)
{
    const THexView Combat{CombatLayout, {0, 0}, {800, 600}};
    EXPECT_EQ(Combat.ScreenToCell({20, 11}, {9, 9}), (TPoint{0, 0}));
    EXPECT_EQ(Combat.ScreenToCell({15, 20}, {9, 9}), (TPoint{0, 1}));
    EXPECT_EQ(Combat.ScreenToCell({15, 20}, {9, 1}), (TPoint{0, 0}));

    const THexView World{WorldLayout, {0, 0}, {800, 600}};
    EXPECT_EQ(World.ScreenToCell({30, 40}, {9, 9}), (TPoint{0, 0}));
    EXPECT_FALSE(PointInHexagon(WorldLayout, {0, -23}));
}

TEST(HexGeometry, VisibleRangeAndPanFollowTheScroll)
{
    const THexView View{CombatLayout, {-30, 100}, {800, 600}};
    EXPECT_EQ(View.VisibleCellRange(), (TCellRange{{-3, 3}, {40, 41}}));
    EXPECT_FLOAT_EQ(View.CellSoundPan({-9, 0}), -0.25f);
    EXPECT_FLOAT_EQ(View.CellSoundPan({28, 1}), 0.125f);
    EXPECT_EQ((THexView{CombatLayout, {0, 0}, {0, 0}}.CellSoundPan({3, 3})), 0);
}
