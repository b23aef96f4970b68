#pragma once

#include "Editing/EditorScene.h"
#include "Fieldwright/Model/GameMap.h"
#include "Fieldwright/Model/MapSymmetry.h"
#include "Framework/Font.h"
#include "Painting/BoardShimmer.h"

class TEditorMedia;

namespace Fieldwright {

/// Shows the map as players will see it, and over it what only its author needs: floors with their
/// numbers, the origins and the symmetry overlay.
class TMapDrawing final : public TEditorScene {
public:
    TMapDrawing(const TGameMap& Shown, TEditorMedia& Media, TRandom& Random);

    const TBoardImages Images;

    TPoint GridSize() const override { return Map.Cells.Size(); }
    void ProcessTick() override;
    void Draw(TCanvas& Canvas, const THexView& View, int FrameCounter) override;

    /// The cells have been moved; their glints, sparkles and pulses go with them.
    void Follow(const TDisplacement& Move) { Shimmer.Displace(Move, Map.Cells); }

private:
    void FollowMapSize();
    TColor FloorColor(const TMapCell& Cell) const;

    void DrawCells(const TBoardPainter& Painter) const;
    void DrawFloorNumbers(const TBoardPainter& Painter) const;
    void DrawUnfairness(const TBoardPainter& Painter) const;
    void DrawOrigins(TCanvas& Canvas, const THexView& View) const;

    const TGameMap& Map;
    TImage OriginImage;
    TFont FloorFont;
    TFont UnfairnessFont;
    TBoardShimmer Shimmer;
    TSymmetryHelper Symmetry;
};

} // namespace Fieldwright
