#include "Game/Core/Combat/Board/MapDrawing.h"

#include "Base/GameMath.h"
#include "Game/Core/Combat/Board/CellLook.h"

namespace Game {

namespace {

constexpr int FreeOverlay = 255;
constexpr int HighlightedOverlay = 128;
constexpr int OverlayStep = 4;
constexpr int OverlayHoldTicks = 256;
constexpr float GlowSide = 50;
constexpr float FlashAlpha = 192;
constexpr float SlotOverlayAlpha = 128;
constexpr TColor WallColor = 0xFF414853;

int WantedOverlay(const TBoardCell& Cell)
{
    if (Cell.FrontierHighlight)
        return HighlightedOverlay;
    return Cell.IsOwned() ? 0 : FreeOverlay;
}

constexpr TColor WithChannelsRotated(TColor Color)
{
    return MakeColor(GreenOf(Color), BlueOf(Color), RedOf(Color), AlphaOf(Color));
}

/// What a wave's effect leaves of the cell's old colour, under the new one.
TColor VanishingColor(const TBoardCell& Cell)
{
    const TColor Old = TerritoryColor(Cell.Color);
    const float Progress = MatchProgress(Cell);
    switch (Cell.Match.Effect) {
    case TMatchEffect::Shine: return WithAlpha(Old, 0);
    case TMatchEffect::Explosion: return Faded(Old, 1 - 2 * Progress);
    case TMatchEffect::Rail: return LerpColors(Old, White, Clamp01(7 * Progress));
    case TMatchEffect::Smoke: return LerpColors(Old, WithChannelsRotated(Old), EaseInOut(Clamp01(3 * Progress)));
    case TMatchEffect::None: break;
    }
    return Faded(Old, 1 - Progress);
}

TColor ArrivingColor(const TBoardCell& Cell)
{
    return WithAlpha(TerritoryColor(Cell.Match.TargetColor), Cell.Match.Level);
}

float SparkleStrength(const TBoardCell& Cell)
{
    return IsRecoloring(Cell) ? 1 - 0.5f * EasePulse(MatchProgress(Cell)) : 1;
}

float SlotGlintStrength(const TBoardCell& Cell)
{
    return Cell.Match.State == TMatchState::Flashing ? 1 - MatchProgress(Cell) : 1;
}

} // namespace

void TMapDrawing::Reset()
{
    OverlayAlphas = TGrid<std::uint8_t>(Cells.Size(), FreeOverlay);
}

void TMapDrawing::UpdateOverlayAlphas()
{
    OverlayCountdown = std::max(OverlayCountdown - 1, 0);
    auto Alpha = OverlayAlphas.begin();
    for (const TBoardCell& Cell : Cells) {
        if (Cell.Present)
            *Alpha = static_cast<std::uint8_t>(Approach<int>(*Alpha, WantedOverlay(Cell), OverlayStep));
        ++Alpha;
    }
}

void TMapDrawing::KeepOverlayVisible()
{
    OverlayCountdown = OverlayHoldTicks;
}

void TMapDrawing::Draw(const TBoardPainter& Painter, const TImage& CellGlow) const
{
    DrawCells(Painter);
    DrawOverlayGlow(Painter, CellGlow);
    DrawOverlayCells(Painter);
    DrawFlashes(Painter);
    DrawSlotBases(Painter);
    Shimmer.Sparkles.Draw(Painter, [this](TPoint Pos) { return SparkleStrength(Cells[Pos]); });
    Painter.DrawGems();
    Painter.DrawSlotContents();
    DrawSlotOverlays(Painter);
    Shimmer.Glints.Draw(Painter, [this](TPoint Pos) { return SlotGlintStrength(Cells[Pos]); });
    Shimmer.Rim.Draw(Painter);
}

void TMapDrawing::DrawCells(const TBoardPainter& Painter) const
{
    for (const TShownCell& Shown : Painter.PresentCells)
        DrawCell(Painter, Shown, 1);
    for (const TShownCell& Shown : Painter.PresentCells)
        if (Shown.Cell.Kind == TCellKind::Artifact)
            DrawArtifact(Painter, Shown, 1);
}

void TMapDrawing::DrawOverlayGlow(const TBoardPainter& Painter, const TImage& CellGlow) const
{
    for (const TShownCell& Shown : Painter.PresentCells) {
        const TBoardCell& Cell = Cells[Shown.Pos];
        const float Opacity = OverlayOpacity(Shown.Pos);
        if (Opacity == 0 || !(Cell.Covered || (OverlayCountdown > 0 && CanGlowBeSeen(Shown.Pos))))
            continue;
        // The glow breathes, and flares up half way through a change of owner.
        const float Breath = SlotPulse(Painter.FrameCounter, Cell.Owner) * 0.5f + 0.25f;
        const float Strength = Lerp(Breath, 1.0f, EasePulse(Opacity));
        Painter.Canvas.Draw(CellGlow, 0, TQuad::Around(CellBox(Shown.Screen).Centre(), GlowSide),
                            Faded(Paled(BlendedColor(Cell)), Opacity * Strength), Blend::Additive);
    }
}

bool TMapDrawing::CanGlowBeSeen(TPoint Pos) const
{
    const auto LetsLightThrough = [this](TPoint Lit) {
        const TBoardCell* Cell = FindPresent(Cells, Lit);
        return Cell && (OverlayAlphas[Lit] < FreeOverlay || IsRecoloring(*Cell));
    };
    return LetsLightThrough(Pos) || std::ranges::any_of(Neighbours(Pos), LetsLightThrough);
}

void TMapDrawing::DrawOverlayCells(const TBoardPainter& Painter) const
{
    for (const TShownCell& Shown : Painter.PresentCells)
        if (OverlayAlphas[Shown.Pos] > 0)
            DrawCell(Painter, Shown, OverlayOpacity(Shown.Pos));
    for (const TShownCell& Shown : Painter.AbsentCells)
        Painter.DrawHole(Shown, WallColor);
    for (const TShownCell& Shown : Painter.PresentCells)
        if (Shown.Cell.Kind == TCellKind::Artifact && OverlayAlphas[Shown.Pos] > 0)
            DrawArtifact(Painter, Shown, OverlayOpacity(Shown.Pos));
}

void TMapDrawing::DrawFlashes(const TBoardPainter& Painter) const
{
    for (const TShownCell& Shown : Painter.PresentCells) {
        const TBoardCell& Cell = Cells[Shown.Pos];
        const bool Lit = Cell.Match.State == TMatchState::Flashing || Cell.Match.State == TMatchState::Fading;
        if (Lit && !Cell.IsPartOfSlot())
            Painter.DrawCrystal(Shown, CrystalFrame::OfCell(Cell.Variant),
                                WithAlpha(White, Round(EaseOut(MatchProgress(Cell)) * FlashAlpha)), Blend::Additive);
    }
}

void TMapDrawing::DrawSlotBases(const TBoardPainter& Painter) const
{
    for (const TShownCell& Shown : Painter.PresentCells) {
        const TCellMatch& Match = Cells[Shown.Pos].Match;
        if (Shown.Cell.Kind != TCellKind::SlotCentre || Match.State == TMatchState::Fading)
            continue;
        const bool Dissolving = Match.State == TMatchState::Recoloring || Match.State == TMatchState::Flashing;
        Painter.DrawSlotBase(Shown, FullMatchLevel - (Dissolving ? Match.Level : 0));
    }
}

void TMapDrawing::DrawSlotOverlays(const TBoardPainter& Painter) const
{
    for (const TShownCell& Shown : Painter.PresentCells) {
        if (Shown.Cell.Kind != TCellKind::SlotCentre)
            continue;
        const int Alpha = Round(EasePulse(OverlayOpacity(Shown.Pos)) * SlotOverlayAlpha);
        Painter.Canvas.Draw(Painter.Images.BgCrystals, SlotFrame::Overlay, SlotBox(Shown.Screen),
                            WithAlpha(Paled(TerritoryColor(Shown.Cell.Color)), Alpha));
    }
}

void TMapDrawing::DrawCell(const TBoardPainter& Painter, const TShownCell& Shown, float Opacity) const
{
    const TBoardCell& Cell = Cells[Shown.Pos];
    if (!IsRecoloring(Cell) || Cell.Kind == TCellKind::Artifact)
        return Painter.DrawCell(Shown, Opacity);
    for (const TColor Color : {VanishingColor(Cell), ArrivingColor(Cell)})
        Painter.DrawCrystal(Shown, CrystalFrame::OfCell(Cell.Variant), Faded(Color, Opacity));
}

void TMapDrawing::DrawArtifact(const TBoardPainter& Painter, const TShownCell& Shown, float Opacity) const
{
    const TBoardCell& Cell = Cells[Shown.Pos];
    if (!IsRecoloring(Cell))
        return Painter.DrawArtifact(Shown, Opacity);
    Painter.DrawArtifactBase(Shown, Faded(TerritoryColor(Cell.Color), (1 - MatchProgress(Cell)) * Opacity));
    Painter.DrawArtifactBase(Shown, Faded(ArrivingColor(Cell), Opacity));
    Painter.DrawArtifactFace(Shown, Opacity);
}

} // namespace Game
