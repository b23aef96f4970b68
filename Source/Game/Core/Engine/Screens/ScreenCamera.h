#pragma once

#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Shared/Hex/Camera.h"

namespace Game {

/// The camera of a screen that shows a grid, steered by the keys and by the mouse at the screen's edge.
class TScreenCamera : public TGameScreen {
public:
    THexView View() const { return {Layout, ScrollPos(), Frame.ScreenSize}; }
    TPoint ScrollPos() const { return Camera.ScrollPos(); }

    /// Keeps the mouse from scrolling for at least that long.
    void BlockFor(float Seconds);

protected:
    TScreenCamera(TEngine& OwnEngine, TGameMode Mode, const THexLayout& OwnLayout, const TCameraMargins& Margins);

    virtual TPoint GridSize() const = 0;
    virtual bool AcceptsKeys() const { return true; }

private:
    void ProcessEvent();
    void CursorQueryEvent(TMouseCursor& Cursor);

    /// Nothing unless the mouse is scrolling the view.
    std::optional<float> EdgeAngle() const;

    const THexLayout Layout;
    TCamera Camera;
    int BlockCountdown = 0;
};

} // namespace Game
