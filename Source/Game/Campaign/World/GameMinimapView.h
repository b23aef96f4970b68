#pragma once

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/World/MinimapScrolls.h"
#include "Painting/MinimapPainter.h"

namespace Game {

/// Draws the world map and the pawns on it, and finds the cell under the cursor.
class TGameMinimapView : public TGameScreen {
public:
    TGameMinimapView(TEngine& OwnEngine, const TCampaign& OwnCampaign, const TMinimapScroll& OwnScroll);

private:
    void ProcessEvent();
    void RenderEvent();

    void FitShimmerToMap();
    TCellLight LightOf(TPoint Pos) const;
    void DrawGlows();
    void DrawPawns(const TMinimapPainter& Painter);

    /// On a map without paths a pawn has no cell.
    bool IsPlaced(const TMiniPlayer& Player) const { return Map.InRange(Player.Cell); }

    /// The top left corner of the cell's picture, or of where it would be between two cells.
    TPoint GetScreenPos(const TMiniPlayer& Player) const;
    TColor GetPawnColor(const TMiniPlayer& Player) const;
    TColor GetPawnLightColor(const TMiniPlayer& Player) const;

    const TCampaign& Campaign;
    const TGameMinimap& Map = Campaign.Map;
    const TMinimapScroll& Scroll;
    TMinimapShimmer Shimmer{Engine.Random};
};

} // namespace Game
