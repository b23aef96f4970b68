#include "Painting/BoardPainter.h"

namespace {

constexpr TColor HoleColor = 0xFF303030;

/// Lifts a cell's pulse so that it peaks at full opacity.
constexpr float PulseLift = 0.25f;

/// A gem adds its light to a cell of its own colour, and on a bright one only a deep shadow leaves room for that.
constexpr int GemShadowAlpha = 224;

} // namespace

void TBoardPainter::DrawCrystal(const TShownCell& Shown, int Frame, TColor Color, Blend Mode) const
{
    Canvas.Draw(Images.Crystals, Frame, CellBox(Shown.Screen), Color, Mode);
}

void TBoardPainter::DrawCell(const TShownCell& Shown, float Opacity) const
{
    if (Shown.Cell.Kind == TCellKind::Artifact)
        DrawCrystal(Shown, CrystalFrame::Blank, Faded(ArtifactCellColor, Opacity));
    else
        DrawCrystal(Shown, CrystalFrame::OfCell(Shown.Cell.Variant), Faded(TerritoryColor(Shown.Cell.Color), Opacity));
}

void TBoardPainter::DrawHole(const TShownCell& Shown, TColor WallColor) const
{
    if (!Shown.Cell.SolidWallMark)
        DrawCrystal(Shown, CrystalFrame::OfCell(Shown.Cell.Variant), Shown.Cell.WallMark ? WallColor : HoleColor);
}

void TBoardPainter::DrawArtifact(const TShownCell& Shown, float Opacity) const
{
    DrawArtifactBase(Shown, Faded(TerritoryColor(Shown.Cell.Color), Opacity));
    DrawArtifactFace(Shown, Opacity);
}

void TBoardPainter::DrawArtifactBase(const TShownCell& Shown, TColor Color) const
{
    Canvas.Draw(Images.Artifacts, ArtifactFrame::Base, CellBox(Shown.Screen), Color);
}

void TBoardPainter::DrawArtifactFace(const TShownCell& Shown, float Opacity) const
{
    const TBox Box = CellBox(Shown.Screen);
    Canvas.Draw(Images.Artifacts, ArtifactFrame::FirstKind + Shown.Cell.Variant, Box,
                Faded(White, Opacity * (CellPulse(Shown) + PulseLift)));
    Canvas.Draw(Images.Artifacts, ArtifactFrame::Glass, Box, Faded(White, Opacity));
}

void TBoardPainter::DrawSlotBase(const TShownCell& Shown, int Alpha) const
{
    Canvas.Draw(Images.BgCrystals, SlotFrame::FirstBase + Shown.Cell.Variant, SlotBox(Shown.Screen),
                AtAlpha(TerritoryColor(Shown.Cell.Color), Alpha));
}

void TBoardPainter::DrawGems() const
{
    // All shadows come first, so that none falls on the gem next to it.
    DrawGemPass(2, GemShadowAlpha, Blend::Shadow);
    DrawGemPass(0, 255, Blend::Additive);
}

void TBoardPainter::DrawGemPass(float Border, int FullAlpha, Blend Mode) const
{
    for (const TShownCell& Shown : PresentCells) {
        if (Shown.Cell.Kind != TCellKind::Color || !Shown.Cell.HasGem)
            continue;
        const TBox Box = ShadowBox(CellBox(GemCellToScreen(Shown.Screen, Shown.Cell)), Border);
        const int Alpha = Round((CellPulse(Shown) + PulseLift) * static_cast<float>(FullAlpha));
        Canvas.Draw(Images.Crystals, CrystalFrame::FirstGem + Shown.Cell.Variant, Box, WithAlpha(White, Alpha), Mode);
    }
}

void TBoardPainter::DrawSlotContents() const
{
    for (const TShownCell& Shown : PresentCells) {
        if (Shown.Cell.Kind != TCellKind::SlotCentre || !Shown.Cell.HasGem)
            continue;
        const float Pulse = std::min(CellPulse(Shown) + PulseLift, 1.0f);
        const float Opacity = Shown.Cell.Variant < MagicColorCount ? Pulse : 0.75f * Pulse + 0.25f;
        Canvas.Draw(Images.BgCrystals, SlotFrame::FirstContent + Shown.Cell.Variant, SlotBox(Shown.Screen),
                    Faded(White, Opacity));
    }
}
