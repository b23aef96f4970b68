#pragma once

#include "Game/Core/Combat/Board/MapScroll.h"
#include "Game/Core/Engine/Level.h"
#include "Game/Core/Rules/Board/BoardCell.h"

#include <array>

namespace Game {

class TGamePlayer;

/// Badges along the screen's edge that point to the origins out of sight. One fades while the mouse
/// is on it, so that the board under it can be seen.
class TPlayerOriginArrows : public TGameScreen {
public:
    struct TArrow {
        TPoint Position;
        float Angle = 0;
        TLevel Alpha;
    };

    TPlayerOriginArrows(TEngine& OwnEngine, const TCombat& OwnCombat, const TMapScroll& OwnScroll);

    const TArrow& ArrowOf(int Slot) const { return Arrows[Slot]; }

private:
    void ProcessEvent();
    void RenderEvent();

    void Aim(TArrow& Arrow, TPoint Target) const;
    bool IsInSight(const TBox& Marker) const;
    bool IsHovered(const TArrow& Arrow) const;
    void DrawArrow(const TArrow& Arrow, const TGamePlayer& Player) const;

    const TCombat& Combat;
    const TMapScroll& Scroll;
    std::array<TArrow, SlotCount> Arrows;
};

} // namespace Game
