#include "Plotwright/Model/DisplaceUtils.h"
#include "Plotwright/Model/MinimapTools.h"
#include "Plotwright/Model/WorldSketch.h"
#include "Support/Scenarios/SampleScenario.h"

#include <gtest/gtest.h>

using namespace Plotwright;
using enum TMinimapTools::TStroke;

TEST(WorldEditing, ItemsAndStartMarksNeedAPathAndGoWithIt)
{
    TGameMinimap Map({4, 1});
    TMinimapTools Tools(Map);
    const auto Sweep = [&](TBrush Brush, TMinimapTools::TStroke Kind, int From, int To) {
        Tools.Brush = Brush;
        Tools.BeginStroke(Kind, {From, 0});
        for (int X = From; X <= To; ++X)
            Tools.ContinueStroke({X, 0});
        Tools.EndStroke();
        return Sketch(Map);
    };

    EXPECT_EQ(Sweep(TBrush::Path, Paint, 0, 3), "....") << "no region is selected";
    Tools.SelectedRegion = 1;
    Tools.ItemType = ItemGemReward;
    EXPECT_EQ(Sweep(TBrush::Path, Paint, -1, 3), "....") << "the stroke began off the grid";
    EXPECT_EQ(Sweep(TBrush::Path, Paint, 1, 9), ".111");
    EXPECT_EQ(Sweep(TBrush::Item, Paint, 0, 9), ".ccc");
    EXPECT_EQ(Sweep(TBrush::StartMark, Paint, 0, 2), ".SSc");
    Tools.SelectedRegion = 2;
    EXPECT_EQ(Sweep(TBrush::Path, Paint, 1, 3), ".SSc");
    EXPECT_EQ(Sweep(TBrush::StartMark, Erase, 2, 9), ".Scc");
    EXPECT_EQ(Sweep(TBrush::Item, Erase, 3, 9), ".Sc2");
    EXPECT_EQ(Sweep(TBrush::Path, Erase, 0, 2), "...2");
}

TEST(WorldEditing, NewRegionsDifferAndARemovedOneTakesItsCellsAlong)
{
    TRandom Random(1);
    TGameMinimap Map({1, 1});
    for (int Index = 0; Index < 5; ++Index)
        EXPECT_EQ(Map.Regions.GetRegion(Map.AddRegion(Random))->LandColors, Index);

    Map.Cells = DrawWorldMap({"0112.4"});
    Map.SetStartMark({1, 0});
    Map.RemoveRegion(NoRegion);
    Map.RemoveRegion(1);
    EXPECT_EQ(Sketch(Map), "0..1.3");
    EXPECT_EQ(Map.Regions.GetRegion(1)->LandColors, 2);
}

TEST(WorldEditing, DisplacementKeepsTheShapeOfThePaths)
{
    using enum TDisplaceCommand;
    const TScenario Start{.Cells = DrawWorldMap({".....", "0....", ".1...", "....."})};
    const std::pair<TDisplaceCommand, const char*> Cases[] = {
        {MoveCellsUpLeft, "0.... 1.... ..... ....."},   {MoveCellsUpRight, ".0... .1... ..... ....."},
        {MoveCellsDownLeft, "..... ..... 0.... 1...."}, {MoveCellsDownRight, "..... ..... .0... .1..."},
        {MoveCellsUp, ".1... ..... ..... ....."},       {MoveCellsDown, "..... ..... ..... 0...."},
        {MoveCellsLeft, "..... ..... 1.... ....."},     {MoveCellsRight, "..... .0... ..1.. ....."},
        {CenterMap, "..... .0... ..1.. ....."},         {ShrinkMapToFit, ".. 0. .1"},
    };
    for (const auto& [Command, Expected] : Cases) {
        TScenario Map = Start;
        DisplaceMinimap(Map, Command);
        EXPECT_EQ(Sketch(Map), Expected);
    }

    TScenario Map = Start;
    ResizeMinimap(Map, {1, 5});
    EXPECT_EQ(Sketch(Map), ". 0 . . .");
}
