#pragma once

#include "Base/Point.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

/// The lengths of a presentation's four phases.
struct TPresentTiming {
    float DelaySeconds = 0;
    float AppearSeconds = 0;
    float ShowSeconds = 0;
    float DisappearSeconds = 0;
};

/// Where a presentation comes from and leaves to, seen from where it is shown.
struct TPresentMotion {
    TVec2 StartOffset;
    TVec2 EndOffset;
    float StartScale = 1;
    float EndScale = 1;
};

/// Shows something in four phases (wait, appear, show, disappear) with eased scale, position and
/// alpha, then removes itself. It only keeps time; subclasses draw.
class TPresentScript : public TScriptObject {
public:
    enum class TPhase { Wait, Appear, Show, Disappear };

    using TScriptObject::TScriptObject;

    /// An extra fade that ends the script whatever its phase. Ignored while one runs.
    void FadeOut(float Seconds);

    /// While held, the show phase does not advance.
    void Hold() { Held = !HoldImmune; }
    void Release() { Held = false; }

    bool IsLeaving() const { return Phase == TPhase::Disappear || FadingOut; }

    TPresentTiming Timing;
    TPresentMotion Motion;
    TVec2 ShowPosition;
    bool HoldImmune = false;

protected:
    virtual void Animate(TVec2 /*At*/, float /*Opacity*/, float /*Zoom*/) {}
    virtual void DrawPresent(TVec2 At, float Opacity, float Zoom) = 0;

    void Update() override;
    void Render(int Pass) override;

private:
    int PhaseTicks() const;
    void EnterDuePhase();
    void Interpolate(float Progress);
    void ApplyFadeOut();

    TPhase Phase = TPhase::Wait;
    int PhaseTick = 0;
    TVec2 Position;
    float Scale = 1;
    float Alpha = 0;
    bool Held = false;
    bool FadingOut = false;
    int FadeTick = 0;
    int FadeTicks = 0;
};

// These act on the presentation scripts with a tag among the children of a root.
void HoldPresentScripts(TScriptObject& Root, int Tag = 0);
void ReleasePresentScripts(TScriptObject& Root, int Tag = 0);
void FadeOutPresentScripts(TScriptObject& Root, float Seconds, int Tag = 0);
bool PresentScriptsExist(const TScriptObject& Root, int Tag = 0);
bool PresentScriptsLeaving(const TScriptObject& Root, int Tag = 0);

} // namespace Game
