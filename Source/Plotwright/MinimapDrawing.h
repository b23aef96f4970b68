#pragma once

#include "Editing/EditorScene.h"
#include "Painting/MinimapPainter.h"
#include "Plotwright/Model/GameMinimap.h"

class TEditorMedia;

namespace Plotwright {

/// Shows the world map as players will see it, and with it what only its author needs: the empty cells
/// and the start marks.
class TMinimapDrawing final : public TEditorScene {
public:
    TMinimapDrawing(const TGameMinimap& Shown, TEditorMedia& Media, TRandom& Random);

    const TMinimapImages Images;

    TPoint GridSize() const override { return Map.Cells.Size(); }
    void ProcessTick() override;
    void Draw(TCanvas& Canvas, const THexView& View, int FrameCounter) override;

    /// The cells have been moved; their glyphs go with them.
    void Follow(const TDisplacement& Move) { Shimmer.Displace(Move); }

private:
    void FollowMapSize();

    const TGameMinimap& Map;
    const TImage OriginImage;
    TMinimapShimmer Shimmer;
};

} // namespace Plotwright
