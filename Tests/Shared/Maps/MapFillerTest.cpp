#include "Shared/Maps/MapFiller.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using TColors = std::set<TCellColor>;

class MapFiller : public testing::Test {
protected:
    TColors ColorsUsed() const
    {
        TColors Used;
        for (const TMapCell& Cell : Cells)
            Used.insert(Cell.Color);
        return Used;
    }

    /// Of all pairs of neighbours in a row.
    float ShareOfLikeNeighbours() const
    {
        int Alike = 0;
        for (const TPoint Pos : TCellRange{{1, 0}, Cells.Size() - TPoint{1, 1}})
            Alike += Cells[Pos].Color == Cells[Pos - TPoint{1, 0}].Color;
        return Ratio(Alike, (Cells.Width() - 1) * Cells.Height());
    }

    TRandom Random{7};
    TMapFiller Filler{Random, EditorBunching};
    TGrid<TMapCell> Cells{{100, 100}};
};

} // namespace

TEST_F(MapFiller, MethodsRangeFromNoLikeNeighboursToPatches)
{
    const std::tuple<TFillMethod, float, float> Cases[] = {{TFillMethod::Sparse, 0, 0},
                                                           {TFillMethod::Spread, 0.005f, 0.02f},
                                                           {TFillMethod::Regular, 0.1f, 0.125f},
                                                           {TFillMethod::Bunches, 0.18f, 0.25f}};
    for (const auto& [Method, Least, Most] : Cases) {
        Filler.Method = Method;
        Filler.FillMap(Cells);
        EXPECT_GE(ShareOfLikeNeighbours(), Least);
        EXPECT_LE(ShareOfLikeNeighbours(), Most);
    }
}

TEST_F(MapFiller, CandidatesTakeOnlyWeightedColoursWhileWholeMapBunchesTakeAll)
{
    std::vector<TPoint> All;
    for (const TPoint Pos : Cells.Positions())
        All.push_back(Pos);
    Filler.Weights = {{{2, 1}, {5, 0.5f}}};
    for (int Method = 0; Method < FillMethodCount; ++Method) {
        Filler.Method = static_cast<TFillMethod>(Method);
        Filler.FillMap(Cells);
        EXPECT_EQ(CountOf(ColorsUsed()), Filler.Method == TFillMethod::Bunches ? 9 : 2);
        Filler.FillCandidates(Cells, All);
        EXPECT_EQ(ColorsUsed(), (TColors{2, 5}));
    }

    Filler.Weights.Clear();
    Filler.FillCandidates(Cells, All);
    EXPECT_EQ(CountOf(ColorsUsed()), 9);
}

TEST_F(MapFiller, SparseAvoidsAndBunchedFollowsTheNeighbours)
{
    const TCellColor Around[] = {0, 0, 0, 1, 2, 3};
    for (int Direction = 0; Direction < 6; ++Direction)
        Cells[GetNeighbour({5, 5}, Direction)].Color = Around[Direction];
    Cells[GetNeighbour({5, 5}, 5)].Present = false;

    TColors Sparse;
    std::array<int, CellColorCount> Bunched{};
    for (int Draw = 0; Draw < 6000; ++Draw) {
        Sparse.insert(Filler.PickSparse(Cells, {5, 5}));
        ++Bunched[Filler.PickBunched(Cells, {5, 5})];
    }
    EXPECT_EQ(Sparse, (TColors{3, 4, 5, 6, 7, 8}));
    EXPECT_NEAR(Bunched[0], 4000, 150);
    EXPECT_EQ(Bunched[0] + Bunched[1] + Bunched[2], 6000);
}
