#pragma once

#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Game/Core/Engine/Screens/ScreenFade.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

/// A screen that only shows something: it fades in, asks for any key, and fades out to the next screen.
class TPromptScreen : public TGameScreen {
public:
    bool IsFullyShown() const { return Fade.IsFullyShown(); }

protected:
    static constexpr int NoTimeLimit = std::numeric_limits<int>::max();

    /// Without a key or a click it closes by itself after `OwnTimeLimit` ticks.
    TPromptScreen(TEngine& OwnEngine, TGameMode Mode, TFadeRates Rates, int OwnTimeLimit = NoTimeLimit,
                  int ProcessPriority = Priority::Normal);

    /// Everything under the prompt and the cover; by default the script tree.
    virtual void DrawContent() { Root.RenderTree(); }

    /// Once a tick, before the fade moves.
    virtual void Step() {}

    /// The screen has faded out and its tree is empty: time to set the next mode.
    virtual void Leave() = 0;

    TScriptObject Root{Engine};
    TScreenFade Fade;

private:
    void RenderEvent();
    void ProcessEvent();
    bool KeyDownEvent(TKeyDown) { return Dismiss(); }
    bool MouseDownEvent(TMouseButton) { return Dismiss(); }
    bool Dismiss();

    const int TimeLimit;
    int Ticks = 0;
};

} // namespace Game
