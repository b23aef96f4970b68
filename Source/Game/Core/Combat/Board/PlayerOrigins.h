#pragma once

#include "Game/Core/Combat/Board/MapScroll.h"

namespace Game {

/// Marks every player's origin with the wizard's portrait and the score.
class TPlayerOrigins : public TGameScreen {
public:
    TPlayerOrigins(TEngine& OwnEngine, const TCombat& OwnCombat, const TMapScroll& OwnScroll);

private:
    void RenderEvent();
    void ForEachMarker(auto Draw) const;

    const TCombat& Combat;
    const TMapScroll& Scroll;
};

} // namespace Game
