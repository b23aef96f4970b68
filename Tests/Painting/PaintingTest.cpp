#include "Painting/BoardShimmer.h"
#include "Painting/MinimapPainter.h"
#include "Painting/MouseCursor.h"

#include <gtest/gtest.h>

namespace {

/// Keeps the shapes it is given instead of drawing them.
class TShapeLog final : public TCanvas {
public:
    TShapeLog() { BeginFrame({400, 400}, Black); }

    std::vector<TPrimitive> Shapes;

    /// The tint of the first shape drawn from that corner, or 0.
    TColor TintAt(TPoint Corner) const
    {
        for (const TPrimitive& Shape : Shapes)
            if (Shape.Quad.Corners[0] == TVec2(Corner))
                return Shape.Tints.Corners[0];
        return 0;
    }

    TPixmap ReadFrame() override { return {}; }

private:
    void Clear(TColor) override {}
    void Submit(const TPrimitive& Shape) override { Shapes.push_back(Shape); }
};

TImage Sheet(int Patterns)
{
    return TImage(TImageRecord{TPixmap({Patterns, 1}, White), {1, 1}, Patterns});
}

class Painting : public testing::Test {
protected:
    Painting()
    {
        Log.OnMissingPattern = [](const TImage&, int Pattern) { ADD_FAILURE() << "no pattern " << Pattern; };
    }

    TBoardPainter NextFrame()
    {
        Shimmer.Update(Cells);
        Log.Shapes.clear();
        return TBoardPainter(Log, Images, View, Cells, Shimmer.Pulses, 0);
    }

    const TBoardImages Images{Sheet(16), Sheet(31), Sheet(20), Sheet(10), Sheet(30), Sheet(8), Sheet(2)};
    const THexView View{CombatLayout, {-100, -150}, {400, 400}};
    TRandom Random{5};
    TShapeLog Log;
    TGrid<TMapCell> Cells{{3, 1}};
    TBoardShimmer Shimmer{Random};
};

} // namespace

TEST_F(Painting, TheRimCoversSolidWallsAndFadesAwayFromTheBoard)
{
    Cells[{1, 0}] = {.Present = false, .WallMark = true};
    Cells[{2, 0}] = {.Present = false, .SolidWallMark = true};
    Shimmer.Reset(Cells);
    Shimmer.Rim.Draw(NextFrame());

    const std::pair<TPoint, TColor> Cases[] = {
        {{0, 0}, 0}, {{1, 0}, 0}, {{2, 0}, 0xFF707070}, {{1, -2}, 0xFF535353}, {{1, -7}, 0xFF101010}};
    for (const auto& [Pos, Tint] : Cases)
        EXPECT_EQ(Log.TintAt(View.CellToScreen(Pos)), Tint);
}

TEST_F(Painting, WallsSparkleAtHalfStrengthAndHolesNotAtAll)
{
    Cells[{1, 0}] = {.Present = false, .WallMark = true};
    Cells[{2, 0}] = {.Present = false};
    Shimmer.Reset(Cells);

    std::array<int, 3> Brightest{};
    for (int Tick = 0; Tick < 200; ++Tick) {
        Shimmer.Sparkles.Draw(NextFrame());
        for (const TPoint Pos : Cells.Positions())
            Brightest[Pos.X] = std::max(Brightest[Pos.X], RedOf(Log.TintAt(View.CellToScreen(Pos))));
    }
    EXPECT_EQ(Brightest, (std::array{140, 70, 0}));
}

TEST_F(Painting, ASlotGlintsAboutTwiceAsOftenAsACellAndItsRingNever)
{
    Cells[{1, 0}].Kind = TCellKind::SlotRing;
    Cells[{2, 0}].Kind = TCellKind::SlotCentre;
    Shimmer.Reset(Cells);

    const TPoint Corners[] = {View.CellToScreen({0, 0}), View.CellToScreen({1, 0}),
                              Round(SlotBox(View.CellToScreen({2, 0})).TopLeft)};
    std::array<int, 3> Sweeps{};
    std::array<bool, 3> WasLit{};
    for (int Tick = 0; Tick < 76000; ++Tick) {
        Shimmer.Glints.Draw(NextFrame());
        for (int Index = 0; Index < 3; ++Index) {
            const bool IsLit = Log.TintAt(Corners[Index]) != 0;
            Sweeps[Index] += IsLit && !WasLit[Index];
            WasLit[Index] = IsLit;
        }
    }
    EXPECT_NEAR(Sweeps[0], 100, 6);
    EXPECT_EQ(Sweeps[1], 0);
    EXPECT_NEAR(Sweeps[2], 183, 10);
}

TEST_F(Painting, ACellTakesItsGlintSparkleAndPulseAlongWhenItMoves)
{
    using TLook = std::tuple<float, std::vector<std::tuple<const TTexture*, TVec2, TColor>>>;
    const auto Looks = [&] {
        const TBoardPainter Painter(Log, Images, View, Cells, Shimmer.Pulses, 0);
        Log.Shapes.clear();
        Shimmer.Sparkles.Draw(Painter);
        Shimmer.Glints.Draw(Painter);
        std::vector<TLook> Found(3);
        for (const TShownCell& Shown : Painter.PresentCells) {
            auto& [Pulse, Shapes] = Found[Shown.Pos.X];
            Pulse = Painter.CellPulse(Shown);
            for (const TPrimitive& Shape : Log.Shapes)
                if (Shape.Quad.Corners[0] == TVec2(Shown.Screen))
                    Shapes.emplace_back(Shape.Texture, Shape.Source.Corners[0], Shape.Tints.Corners[0]);
        }
        return Found;
    };
    Shimmer.Reset(Cells);
    for (int Tick = 0; Tick < 1000 && get<1>(Looks()[0]).size() < 2; ++Tick)
        Shimmer.Update(Cells);
    const std::vector<TLook> Glinting = Looks();
    ASSERT_EQ(get<1>(Glinting[0]).size(), 2u) << "a sparkle and a glint";

    Shimmer.SwapCells({0, 0}, {2, 0});
    EXPECT_EQ(Looks(), (std::vector{Glinting[2], Glinting[1], Glinting[0]}));

    const TDisplacement Right = PlanDisplacement(TDisplaceCommand::MoveCellsRight, Cells.Size(), {});
    Cells = Right.Apply(Cells, [](TPoint) { return TMapCell{}; });
    Shimmer.Displace(Right, Cells);
    EXPECT_EQ(Looks(), (std::vector{Glinting[2], Glinting[2], Glinting[1]})) << "the cell left behind keeps its own";
}

TEST_F(Painting, TheCursorCrossFadesDimsAndTurnsAboutItsTip)
{
    TMouseCursor Cursor;
    const auto Run = [&](int Ticks, bool Inactive) {
        for (int Tick = 0; Tick < Ticks; ++Tick)
            Cursor.Update(Inactive);
        return std::pair(Cursor.AlphaOf(TCursorKind::Arrow), Cursor.AlphaOf(TCursorKind::Scroll));
    };
    EXPECT_EQ(Run(11, false), std::pair(255, 0));
    Cursor.Kind = TCursorKind::Scroll;
    EXPECT_EQ(Run(10, false), std::pair(95, 240));
    EXPECT_EQ(Run(30, true), std::pair(0, 64));

    Cursor.ScrollAngle = Pi / 2;
    Cursor.Draw(Log, Sheet(15), {100, 100});
    ASSERT_EQ(Log.Shapes.size(), 2u);
    EXPECT_EQ(Round(Log.Shapes[1].Quad.Centre()), (TPoint{101, 113})) << "pointing up, its body is below the tip";
}

TEST_F(Painting, AWorldMapDrawsItemsInPlaceOfCellsAndGlintsAboutEverySevenSeconds)
{
    const TMinimapImages Sheets{Sheet(5), Sheet(1), Sheet(20), Sheet(10), Sheet(12), Sheet(30)};
    TGrid<TScenarioCell> World({3, 1});
    World[{0, 0}] = {.Present = true, .StartMark = true};
    World[{1, 0}] = {.Present = true, .Item = ItemGuardianAlly};
    TMinimapShimmer WorldShimmer(Random);
    WorldShimmer.Reset(World.Size());
    const auto Painter = [&] {
        Log.Shapes.clear();
        return TMinimapPainter(Log, Sheets, {WorldLayout, {-50, -50}, {400, 400}}, World, WorldShimmer, 0,
                               [](TPoint) { return TCellLight{0xFF102030}; });
    };
    const auto ShapesOf = [&](const TImage& Image) {
        return std::ranges::count(Log.Shapes, Image.Texture(), &TPrimitive::Texture);
    };

    Painter().DrawCells();
    EXPECT_EQ(Log.TintAt({50, 50}), 0xFF102030);
    EXPECT_EQ(ShapesOf(Sheets.MiniCells), 2);
    EXPECT_EQ(ShapesOf(Sheets.Hieroglyph), 1);
    Painter().DrawCells([](const TShownMiniCell&) {});
    EXPECT_EQ(ShapesOf(Sheets.Hieroglyph), 0) << "a start mark takes the glyph's place";
    Painter().DrawItems();
    EXPECT_EQ(Log.TintAt({83, 43}), 0xFF102030);
    EXPECT_EQ(ShapesOf(Sheets.MiniItems), 3);

    int Glints = 0;
    for (int Tick = 0; Tick < 47000; ++Tick) {
        const bool WasLit = !Log.Shapes.empty();
        WorldShimmer.Glints.Update(World);
        Painter().DrawPawnGlint({}, {0, 0}, 255);
        Glints += !WasLit && !Log.Shapes.empty();
    }
    EXPECT_NEAR(Glints, 100, 6);
}
