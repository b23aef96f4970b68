#pragma once

#include "Game/Core/Engine/Level.h"
#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

/// The first screen: the maker's logo as a waving ribbon, over the maker's name and address.
class TGameLogo : public TGameScreen {
public:
    explicit TGameLogo(TEngine& OwnEngine);

    /// Has the titles made anew, for the screen's present size.
    void Restart();

private:
    void ProcessEvent();
    void RenderEvent();
    void KeyDownEvent(TKeyDown) { CutShort(); }
    void MouseDownEvent(TMouseButton) { CutShort(); }

    void CutShort();
    void AddTitles();
    void DrawRibbon();

    TScriptObject Root{Engine};
    bool Respawn = true;
    bool Leaving = false;
    TLevel Alpha;
    int TickCount = 0;
    int HoldTicks = 0;
};

} // namespace Game
