#pragma once

#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Shared/Hex/Camera.h"

namespace Game {

class TCombat;

/// The camera of a combat, steered by the keys and by the mouse at the screen's edge.
class TMapScroll : public TGameScreen {
public:
    TMapScroll(TEngine& OwnEngine, const TCombat& OwnCombat);

    THexView View() const { return {CombatLayout, ScrollPos(), Frame.ScreenSize}; }
    TPoint ScrollPos() const { return Camera.ScrollPos(); }

    /// Keeps the mouse from scrolling for at least that long.
    void BlockFor(float Seconds);

private:
    void ProcessEvent();
    void CursorQueryEvent(TMouseCursor& Cursor);

    TPoint KeyDirection() const;
    /// Nothing unless the mouse is scrolling the view.
    std::optional<float> EdgeAngle() const;

    const TCombat& Combat;
    TCamera Camera{CombatLayout, CombatMargins};
    int BlockCountdown = 0;
};

} // namespace Game
