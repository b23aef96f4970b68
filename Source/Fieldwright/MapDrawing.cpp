#include "Fieldwright/MapDrawing.h"

#include "Editing/EditorMedia.h"

namespace Fieldwright {

namespace {

constexpr TColor WallColor = 0xFF404040;
constexpr TColor UnknownFloorColor = 0xFF404040;
constexpr TFontSpacing NumberSpacing{.Kerning = -1, .Whitespace = 5, .LineSpacing = -3};

/// The patterns of "MapOrigins.image".
namespace OriginFrame {
constexpr int Top = 0;
constexpr int Base = 1;
constexpr int FirstType = 2;
constexpr int Shadow = 4;
} // namespace OriginFrame

TBoardImages LoadBoardImages(TEditorMedia& Media)
{
    return {.Crystals = Media.Image("crystals.image"),
            .BgCrystals = Media.Image("bgcrystals.image"),
            .Reflection = Media.Image("reflection.image"),
            .Reflection2 = Media.Image("reflection2.image"),
            .BgReflection = Media.Image("bgreflection.image"),
            .Artifacts = Media.Image("artifacts.image"),
            .Specular = Media.Image("specular.image")};
}

TColor Darkened(TColor Color)
{
    return MixColors(Color, Black, 96);
}

void DrawNumber(const TBoardPainter& Painter, const TShownCell& Shown, const TFont& Font, TPoint Offset, int Number,
                TGradient Colors)
{
    Font.DrawCentred(Painter.Canvas, std::to_string(Number), Shown.Screen + Offset, Colors,
                     std::min(Painter.CellPulse(Shown) + 0.5f, 1.0f));
}

void DrawArtifactsAndSlots(const TBoardPainter& Painter)
{
    for (const TShownCell& Shown : Painter.PresentCells)
        if (Shown.Cell.Kind == TCellKind::Artifact)
            Painter.DrawArtifact(Shown);
    for (const TShownCell& Shown : Painter.PresentCells)
        if (Shown.Cell.Kind == TCellKind::SlotCentre)
            Painter.DrawSlotBase(Shown);
}

} // namespace

TMapDrawing::TMapDrawing(const TGameMap& Shown, TEditorMedia& Media, TRandom& Random)
    : Images(LoadBoardImages(Media)), Map(Shown), OriginImage(Media.Image("MapOrigins.image")),
      FloorFont(Media.Font("ErasBk12", NumberSpacing)), UnfairnessFont(Media.Font("Tahoma8", NumberSpacing)),
      Shimmer(Random)
{}

void TMapDrawing::ProcessTick()
{
    FollowMapSize();
    Shimmer.Update(Map.Cells);
}

void TMapDrawing::Draw(TCanvas& Canvas, const THexView& View, int FrameCounter)
{
    FollowMapSize();
    if (Map.ShowSymmetry)
        Symmetry.Update(Map);

    const TBoardPainter Painter(Canvas, Images, View, Map.Cells, Shimmer.Pulses, FrameCounter);
    DrawCells(Painter);
    if (Map.ShowSymmetry) {
        DrawUnfairness(Painter);
        Shimmer.Sparkles.Draw(Painter);
    } else {
        DrawArtifactsAndSlots(Painter);
        DrawFloorNumbers(Painter);
        Shimmer.Sparkles.Draw(Painter);
        Painter.DrawGems();
        Painter.DrawSlotContents();
    }
    Shimmer.Glints.Draw(Painter);
    Shimmer.Rim.Draw(Painter);
    DrawOrigins(Canvas, View);
}

void TMapDrawing::FollowMapSize()
{
    if (Shimmer.GridSize() != Map.Cells.Size())
        Shimmer.Reset(Map.Cells);
}

TColor TMapDrawing::FloorColor(const TMapCell& Cell) const
{
    const TMapFloor* Floor = Map.Floors.GetItem(Cell.Floor);
    return Floor ? Floor->EditorColor : UnknownFloorColor;
}

void TMapDrawing::DrawCells(const TBoardPainter& Painter) const
{
    for (const TShownCell& Shown : Painter.AbsentCells)
        Painter.DrawHole(Shown, WallColor);

    for (const TShownCell& Shown : Painter.PresentCells) {
        if (Map.ShowSymmetry)
            Painter.DrawCrystal(Shown, CrystalFrame::Blank, Symmetry.OverlayColor(Shown.Pos));
        else if (Shown.Cell.Floor != NoFloor)
            Painter.DrawCrystal(Shown, CrystalFrame::Blank, Darkened(FloorColor(Shown.Cell)));
        else
            Painter.DrawCell(Shown);
    }
}

void TMapDrawing::DrawFloorNumbers(const TBoardPainter& Painter) const
{
    for (const TShownCell& Shown : Painter.PresentCells) {
        if (Shown.Cell.Floor == NoFloor)
            continue;
        const TColor Color = FloorColor(Shown.Cell);
        DrawNumber(Painter, Shown, FloorFont, {9, 14}, Shown.Cell.Floor,
                   {MixColors(Color, White, 192), Darkened(Color)});
    }
}

void TMapDrawing::DrawUnfairness(const TBoardPainter& Painter) const
{
    for (const TShownCell& Shown : Painter.PresentCells) {
        const TColor Color = MixColors(Symmetry.OverlayColor(Shown.Pos), White, 224);
        DrawNumber(Painter, Shown, UnfairnessFont, {11, 11}, Symmetry.Unfairness(Shown.Pos), {Color, Darkened(Color)});
    }
}

void TMapDrawing::DrawOrigins(TCanvas& Canvas, const THexView& View) const
{
    constexpr TColor HalfWhite = WithAlpha(White, 128);
    for (int Index = 0; Index < CountOf(Map.Origins); ++Index) {
        const TMapOrigin& Origin = Map.Origins[Index];
        if (!Map.IsPresent(Origin.Pos))
            continue;

        const TBox Marker = MarkerBox(View.CellToScreen(Origin.Pos));
        const TColor Tint = MixColors(TerritoryColor(Map.Cells[Origin.Pos].Color), White, 64);
        Canvas.Draw(OriginImage, OriginFrame::Base, Marker, Tint);
        Canvas.Draw(OriginImage, OriginFrame::Shadow, ShadowBox(Marker), HalfWhite, Blend::Shadow);
        Canvas.Draw(OriginImage, OriginFrame::FirstType + static_cast<int>(Origin.Type), Marker);
        Canvas.Draw(OriginImage, OriginFrame::Top, Marker, MixColors(Tint, White, 128));
        if (Index == Map.OriginList.Selected)
            Canvas.Draw(OriginImage, OriginFrame::Top, Marker, HalfWhite, Blend::Additive);
    }
}

} // namespace Fieldwright
