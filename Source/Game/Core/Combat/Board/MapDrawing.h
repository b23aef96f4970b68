#pragma once

#include "Game/Core/Rules/Board/BoardCell.h"
#include "Painting/BoardShimmer.h"

namespace Game {

/// Stacks the layers of the combat board. What makes territory visible is the overlay: every free
/// cell has a glow, and is drawn a second time over the glows of its neighbours. Only owned cells,
/// whose overlay has faded, let that light through, so each area shines along its border.
class TMapDrawing {
public:
    TMapDrawing(const TGrid<TBoardCell>& BoardCells, const TBoardShimmer& BoardShimmer)
        : Cells(BoardCells), Shimmer(BoardShimmer)
    {}

    /// For a new board, on which every cell is free.
    void Reset();
    void SwapCells(TPoint A, TPoint B) { std::swap(OverlayAlphas[A], OverlayAlphas[B]); }

    /// Once a tick.
    void UpdateOverlayAlphas();
    /// Lets the cells far from every frontier glow too for a while, since a blast can free cells anywhere.
    void KeepOverlayVisible();
    int OverlayAlpha(TPoint Pos) const { return OverlayAlphas[Pos]; }

    void Draw(const TBoardPainter& Painter, const TImage& CellGlow) const;

private:
    void DrawCells(const TBoardPainter& Painter) const;
    void DrawOverlayGlow(const TBoardPainter& Painter, const TImage& CellGlow) const;
    void DrawOverlayCells(const TBoardPainter& Painter) const;
    void DrawFlashes(const TBoardPainter& Painter) const;
    void DrawSlotBases(const TBoardPainter& Painter) const;
    void DrawSlotOverlays(const TBoardPainter& Painter) const;

    void DrawCell(const TBoardPainter& Painter, const TShownCell& Shown, float Opacity) const;
    void DrawArtifact(const TBoardPainter& Painter, const TShownCell& Shown, float Opacity) const;
    /// False among resting free cells, where thousands of glows would be drawn only to be painted over.
    bool CanGlowBeSeen(TPoint Pos) const;
    float OverlayOpacity(TPoint Pos) const { return static_cast<float>(OverlayAlphas[Pos]) / 255; }

    const TGrid<TBoardCell>& Cells;
    const TBoardShimmer& Shimmer;
    TGrid<std::uint8_t> OverlayAlphas;
    int OverlayCountdown = 0;
};

} // namespace Game
