#pragma once

#include "Game/Core/Combat/CombatEvents.h"
#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Game/Core/Engine/Screens/ScreenFade.h"

#include <functional>

namespace Game {

class TCombat;

/// Runs the combat screen: it ticks the combat, fades in and out, and owns the keys and notices of
/// turbo mode, skip mode and breaking off.
class TGameManagerView : public TGameScreen {
public:
    TGameManagerView(TEngine& OwnEngine, TCombat& OwnCombat, TCombatEvents& CombatEvents);

    bool IsFullyShown() const { return Fade.IsFullyShown(); }

    /// The result has been recorded, and the report is the next screen.
    std::function<void()> OnCombatOver;
    /// The combat has been dropped, and the main menu is the next screen.
    std::function<void()> OnBreakOff;

private:
    void ProcessEvent();
    void KeyDownEvent(TKeyDown Press);
    void CursorQueryEvent(TMouseCursor& Cursor);
    void HumanAwaitedEvent(bool /*FirstRound*/) { Engine.StopTurbo(); }
    void RenderStatus();

    void StepCombat();
    void Leave();
    void Conclude();
    void BreakOff();
    void ToggleTurbo();
    /// Empty while a human plays at the normal pace.
    std::string_view StatusKey() const;
    void DrawNotice(std::string_view Key, int Top, float Alpha) const;

    TCombat& Combat;
    TScreenFade Fade;
    TLevel BreakPrompt;
    bool BreakPromptShown = false;
    bool BreakConfirmed = false;
};

} // namespace Game
