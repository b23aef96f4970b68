#pragma once

#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Game/Core/Engine/Screens/ScreenFade.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

/// A screen made of fading icons. Each visit builds them afresh and comes out of the light cover;
/// `Fade.Close()` ends it.
class TMenuScreen : public TGameScreen {
public:
    bool IsFullyShown() const { return Fade.IsFullyShown(); }
    TScriptObject& Icons() { return Root; }

protected:
    TMenuScreen(TEngine& OwnEngine, TGameMode Mode, int RenderLayer, TFadeRates Rates = QuickFade);

    /// In the first frame of a visit.
    virtual void Build() = 0;

    /// Every frame, so that the icons follow the size of the screen and of one another.
    virtual void Arrange() = 0;

    virtual void DrawBackdrop() {}

    /// The menu has faded out and its icons are gone: time to set the next mode.
    virtual void Leave() = 0;

    TScriptObject Root{Engine};
    TScreenFade Fade;

private:
    void RenderEvent();
    void ProcessEvent();

    bool Built = false;
};

} // namespace Game
