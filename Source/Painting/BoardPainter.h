#pragma once

#include "Framework/Canvas.h"
#include "Painting/BoardBoxes.h"
#include "Painting/BoardImages.h"
#include "Painting/CellPulses.h"
#include "Shared/Hex/HexGeometry.h"

#include <vector>

/// A position of the grid that is in sight.
struct TShownCell {
    TPoint Pos;
    TPoint Screen;
    const TMapCell& Cell;
};

/// How bright a cell's share of a layer is, from 0 to 1. An empty function stands for 1 everywhere.
using TCellStrength = std::function<float(TPoint Pos)>;

/// The plinth of an artifact is this grey, whatever the cell's colour.
inline constexpr TColor ArtifactCellColor = 0xFF505050;

/// Draws the pieces of a combat board for one frame. The game and the map editor each stack them
/// into their own layers:
///
///     const TBoardPainter Painter(Canvas, Images, View, Cells, Shimmer.Pulses, FrameCounter);
///     for (const TShownCell& Shown : Painter.PresentCells)
///         Painter.DrawCell(Shown);
///     Painter.DrawGems();
class TBoardPainter {
public:
    /// `TCell` is `TMapCell` or derived from it; the pulses are those of a grid of the same size.
    template <class TCell>
    TBoardPainter(TCanvas& Target, const TBoardImages& Sheets, const THexView& Sight, const TGrid<TCell>& Cells,
                  const TCellPulses& CellPulses, int Frame)
        : Canvas(Target), Images(Sheets), View(Sight), GridSize(Cells.Size()), FrameCounter(Frame), Pulses(CellPulses)
    {
        for (const TPoint Pos : View.VisibleCellRange().Intersect(Cells.Positions()))
            (Cells[Pos].Present ? PresentCells : AbsentCells).push_back({Pos, View.CellToScreen(Pos), Cells[Pos]});
    }

    TCanvas& Canvas;
    const TBoardImages& Images;
    const THexView View;
    const TPoint GridSize;
    const int FrameCounter;

    /// Both row by row.
    std::vector<TShownCell> PresentCells;
    std::vector<TShownCell> AbsentCells;

    float CellPulse(const TShownCell& Shown) const { return Pulses.CellPulse(Shown.Pos, FrameCounter); }

    /// Any pattern of the crystals, over the cell.
    void DrawCrystal(const TShownCell& Shown, int Frame, TColor Color, Blend Mode = Blend::Normal) const;

    /// A cell at rest: its own picture in its colour, or the plinth of its artifact.
    void DrawCell(const TShownCell& Shown, float Opacity = 1) const;

    /// An absent cell. Solid walls are left to the rim.
    void DrawHole(const TShownCell& Shown, TColor WallColor) const;

    /// An artifact at rest is its base in the cell's colour with its face on top.
    void DrawArtifact(const TShownCell& Shown, float Opacity = 1) const;
    void DrawArtifactBase(const TShownCell& Shown, TColor Color) const;
    void DrawArtifactFace(const TShownCell& Shown, float Opacity = 1) const;

    /// The base of the large slot whose centre this is, in the cell's colour.
    void DrawSlotBase(const TShownCell& Shown, int Alpha = 255) const;

    /// Whole layers.
    void DrawGems() const;
    void DrawSlotContents() const;

private:
    void DrawGemPass(float Border, int FullAlpha, Blend Mode) const;

    const TCellPulses& Pulses;
};
