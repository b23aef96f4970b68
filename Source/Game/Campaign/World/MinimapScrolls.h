#pragma once

#include "Game/Campaign/Rules/GameMinimap.h"
#include "Game/Core/Engine/Screens/ScreenCamera.h"

namespace Game {

/// The camera of the world map.
class TMinimapScroll : public TScreenCamera {
public:
    TMinimapScroll(TEngine& OwnEngine, const TGameMinimap& OwnMap)
        : TScreenCamera(OwnEngine, ModeWorldMap, WorldLayout, WorldMargins), Map(OwnMap)
    {}

private:
    TPoint GridSize() const override { return Map.Cells.Size(); }

    const TGameMinimap& Map;
};

} // namespace Game
