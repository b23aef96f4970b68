#pragma once

#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Painting/MouseCursor.h"

namespace Game {

/// Draws the mouse cursor over everything else, having asked the screens what kind they want.
class TGameMouse : public TGameScreen {
public:
    explicit TGameMouse(TEngine& OwnEngine);

    TMouseCursor Cursor;

private:
    void ProcessEvent() { Cursor.Update(Frame.MouseInactive); }
    void RenderEvent();
};

} // namespace Game
