#pragma once

#include "Framework/Canvas.h"
#include "Painting/MinimapImages.h"
#include "Painting/MinimapShimmer.h"
#include "Shared/Hex/HexGeometry.h"
#include "Shared/Maps/Scenario.h"

/// How a path cell is lit.
struct TCellLight {
    TColor Color = NeutralRegionColor;
    TColor GlowColor = White;
    float GlowStrength = 1;
};

/// A position of the world map that is in sight.
struct TShownMiniCell {
    TPoint Pos;
    TPoint Screen;
    const TScenarioCell& Cell;
    TCellLight Light;
};

/// Draws the layers of a world map for one frame. The game puts its pawns between them, and the
/// scenario editor its start marks:
///
///     const TMinimapPainter Painter(Canvas, Images, View, Cells, Shimmer, FrameCounter, LightOf);
///     Painter.DrawGlows();
///     Painter.DrawCells();
///     Painter.DrawItems();
class TMinimapPainter {
public:
    /// Draws something of the caller's on a cell; may be empty.
    using TOverlay = std::function<void(const TShownMiniCell&)>;

    /// `TCell` is `TScenarioCell` or derived from it, and the shimmer is that of a grid of the same size.
    template <class TCell>
    TMinimapPainter(TCanvas& Target, const TMinimapImages& Sheets, const THexView& View, const TGrid<TCell>& Cells,
                    const TMinimapShimmer& MapShimmer, int Frame, const std::function<TCellLight(TPoint)>& LightOf)
        : Canvas(Target), Images(Sheets), Shimmer(MapShimmer), FrameCounter(Frame)
    {
        for (const TPoint Pos : RangeOfGlows(View).Intersect(Cells.Positions()))
            Shown.push_back({Pos, View.CellToScreen(Pos), Cells[Pos], LightOf(Pos)});
    }

    /// Outlines of the positions that hold no path.
    void DrawEmptyCells() const;

    void DrawGlows() const;

    /// The path cells without an item. A start cell shows `DrawStartMark`, when given, in place of its glyph.
    void DrawCells(const TOverlay& DrawStartMark = {}) const;

    /// The path cells with an item. A start cell shows `DrawStartMark` over its item.
    void DrawItems(const TOverlay& DrawStartMark = {}) const;

    /// Lets a pawn at that screen position share the glint of a cell.
    void DrawPawnGlint(TVec2 PawnPos, TPoint Cell, int Alpha) const;

    /// Swings between 0 and 1, `Speed` times a tick, each cell at its own phase.
    float Pulse(TPoint Pos, float Speed) const;

private:
    static TCellRange RangeOfGlows(const THexView& View);

    void ForEachPlainCell(const TOverlay& Draw) const;
    void DrawGlyph(const TShownMiniCell& Plain) const;
    void DrawReflection(TPoint Pos, const TBox& Box, int Alpha) const;
    void DrawBlink(TPoint Pos, const TBox& Box, int Alpha) const;

    TCanvas& Canvas;
    const TMinimapImages& Images;
    const TMinimapShimmer& Shimmer;
    const int FrameCounter;
    std::vector<TShownMiniCell> Shown; ///< Row by row.
};
