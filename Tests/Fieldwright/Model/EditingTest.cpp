#include "Fieldwright/Model/DisplaceUtils.h"
#include "Fieldwright/Model/MapTools.h"
#include "Fieldwright/Model/Sketch.h"
#include "Shared/Maps/MapRepair.h"

#include <gtest/gtest.h>

using namespace Fieldwright;

namespace {

class Editing : public testing::Test {
protected:
    Editing() { Map.Assign(BlueMap({5, 3})); }

    void Stroke(TBrush Brush, std::initializer_list<TPoint> Path)
    {
        Tools.SelectBrush(Brush);
        Tools.BeginStroke(*Path.begin());
        for (const TPoint Cell : Path)
            Tools.ContinueStroke(Cell);
        Tools.EndStroke();
    }

    TRandom Random{3};
    TGameMap Map{Random};
    TMapTools Tools{Map};
};

} // namespace

TEST_F(Editing, LargeSlotsFillHolesStayInsideAndDissolveWhenTouched)
{
    Map.RemoveCell({1, 0});
    Map.PlaceLargeSlot({0, 0}, TSlotContent::BlueGem);
    EXPECT_EQ(Sketch(Map), "Oo777 o7777 77777");

    Map.PlaceLargeSlot({1, 1}, TSlotContent::Reward);
    EXPECT_EQ(Sketch(Map), "2oo77 oOo77 7oo77");

    Map.RemoveCell({2, 1});
    EXPECT_EQ(Sketch(Map), "28877 88.77 78877");
}

TEST_F(Editing, TheWideBrushPaintsSevenCellsButOnlyOneSlot)
{
    Tools.BrushSize = TBrushSize::SevenCells;
    Stroke(TBrush::Color, {{0, 1}, NoPoint});
    Stroke(TBrush::LargeSlot, {{3, 1}});
    EXPECT_EQ(Sketch(Map), "007oo 00oOo 007oo");

    Tools.SelectedGem = TSlotContent::Spell;
    Stroke(TBrush::Gem, {{1, 1}});
    EXPECT_EQ(Sketch(Map), "007oo 00oOo 007oo");
}

TEST_F(Editing, ThePressedCellDecidesWhetherAStrokeRemovesOrRestores)
{
    Map.PlaceGem({1, 0}, TSlotContent::RedGem);
    Stroke(TBrush::Cells, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    Stroke(TBrush::SolidWall, {{3, 0}, {4, 0}});
    Stroke(TBrush::Wall, {{2, 0}, {3, 0}, {4, 0}});
    Stroke(TBrush::Wall, {NoPoint, {0, 0}});
    EXPECT_EQ(Sketch(Map), "..w#7 77777 77777");

    Stroke(TBrush::Cells, {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(Sketch(Map), "7*w#7 77777 77777");
    Stroke(TBrush::Cells, {{2, 0}, {2, 1}});
    EXPECT_EQ(Sketch(Map), "7*.#7 77.77 77777");

    Map.MarkWall({2, 0});
    Map.Clear();
    EXPECT_EQ(Sketch(Map), "...#. ..... .....");
}

TEST_F(Editing, ARemovedFloorColoursItsCellsAndRenumbersTheRest)
{
    for (int Floor = 0; Floor < 3; ++Floor)
        Map.SetCellFloor({Floor, 0}, Map.Floors.Add(Random));
    Map.Floors.GetItem(1)->Weights = {{{CellColor::Orange, 1}}};
    Map.RemoveFloorCells(1);
    EXPECT_EQ(Sketch(Map), "a4b77 77777 77777");
}

TEST_F(Editing, NoSequenceOfStrokesLeavesAnythingToRepair)
{
    Map.Assign(BlueMap({8, 8}));
    Tools.SelectedFloor = Map.Floors.Add(Random);
    for (int Step = 0; Step < 3000; ++Step) {
        Tools.Page = Random.Chance(0.1) ? TToolPage::Utility : TToolPage::Static;
        Tools.BrushSize = static_cast<TBrushSize>(Random(2));
        Tools.SelectedGem = static_cast<TSlotContent>(Random(7));
        Tools.SelectedItem = static_cast<TArtifactKind>(Random(ArtifactKindCount));
        Stroke(static_cast<TBrush>(Random(9)), {{Random(8), Random(8)}});
        TCombatMap Copy = Map;
        ASSERT_EQ(RepairCells(Copy, Random), 0) << Sketch(Map);
    }
}

TEST_F(Editing, OriginsAreAddedGrabbedAndLimitedToTwelve)
{
    Tools.SetOriginType(TOriginType::Golem);
    Stroke(TBrush::Origin, {{0, 0}, {4, 2}});
    Tools.SelectBrush(TBrush::Color);
    Tools.SetOriginType(TOriginType::Wizard);
    for (const TPoint Cell : TCellRange::OfSize({4, 3}))
        Stroke(TBrush::Origin, {Cell});
    EXPECT_EQ(Map.OriginList.Count(), 12);
    EXPECT_EQ(Map.OriginList.Selected, NoOrigin);

    Stroke(TBrush::Origin, {{4, 2}, NoPoint});
    EXPECT_EQ(Tools.OriginType, TOriginType::Golem);
    DisplaceMap(Map, TDisplaceCommand::MoveCellsLeft);
    EXPECT_EQ(Map.OriginList.RemoveInvalid(), 4);
}

TEST_F(Editing, DisplacementCarriesOriginsWithTheirCells)
{
    Map.Clear();
    Map.AddCell({1, 1});
    Map.PlaceArtifact({1, 1}, TArtifactKind::Key);
    Map.OriginList.Add({1, 1}, TOriginType::Anyone);

    using enum TDisplaceCommand;
    const std::pair<TDisplaceCommand, const char*> Steps[] = {{MoveCellsDownRight, "..... ..... ..!.."},
                                                              {MoveCellsUp, "..!.. ..... ....."},
                                                              {MoveCellsDownLeft, "..... .!... ....."},
                                                              {CenterMap, "..... ..!.. ....."},
                                                              {ShrinkMapToFit, ". !"},
                                                              {GrowMap, "..... ..... ..... ..!.. ..... ....."}};
    for (const auto& [Command, Expected] : Steps) {
        DisplaceMap(Map, Command);
        ASSERT_EQ(Sketch(Map), Expected);
        EXPECT_EQ(Map.Cells[Map.Origins[0].Pos].Kind, TCellKind::Artifact);
    }

    ResizeMap(Map, {6, 4});
    EXPECT_EQ(Sketch(Map), "...... ...... ...... ..!...");
}
