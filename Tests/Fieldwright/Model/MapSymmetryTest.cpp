#include "Fieldwright/Model/MapSymmetry.h"
#include "Fieldwright/Model/Sketch.h"

#include <gtest/gtest.h>

using namespace Fieldwright;

namespace {

std::string Unfairness(const TCombatMap& Map)
{
    TSymmetryHelper Symmetry;
    Symmetry.Update(Map);
    TCombatMap Shown = Map;
    for (const TPoint Pos : Map.Cells.Positions())
        Shown.Cells[Pos].Color = Symmetry.Unfairness(Pos);
    return Sketch(Shown);
}

} // namespace

TEST(MapSymmetry, RunsFromRedAtTheOriginsToBlueBetweenThem)
{
    TCombatMap Map = BlueMap({7, 1});
    Map.Cells[{5, 0}].Present = false;
    Map.Origins = {{{0, 0}}};
    EXPECT_EQ(Unfairness(Map), "00000.0");

    Map.Origins.push_back({{4, 0}});
    EXPECT_EQ(Unfairness(Map), "42024.0");

    TSymmetryHelper Symmetry;
    Symmetry.Update(Map);
    EXPECT_EQ(Symmetry.OverlayColor({0, 0}), 0xFFFF0000);
    EXPECT_EQ(Symmetry.OverlayColor({1, 0}), 0xFF80007F);
    EXPECT_EQ(Symmetry.OverlayColor({2, 0}), 0xFF0000FF);
}

TEST(MapSymmetry, WalksAroundHolesAndNeverAroundTheEdgeOfTheGrid)
{
    // An origin off the map reaches nothing, so the numbers are the distances from the other.
    TCombatMap Map = BlueMap({4, 4});
    Map.Cells[{1, 1}].Present = Map.Cells[{2, 1}].Present = false;
    Map.Origins = {{{3, 0}}, {NoPoint}};
    EXPECT_EQ(Unfairness(Map), "3210 3..1 4432 5433");
}
