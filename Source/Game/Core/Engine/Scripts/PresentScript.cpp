#include "Game/Core/Engine/Scripts/PresentScript.h"

#include "Base/GameMath.h"

namespace Game {

namespace {

int TicksOf(float Seconds)
{
    return std::max(Ceil(Seconds * TicksPerSecond), 0);
}

std::vector<TPresentScript*> Tagged(const TScriptObject& Root, int Tag)
{
    std::vector<TPresentScript*> Scripts = Root.ChildrenOf<TPresentScript>();
    std::erase_if(Scripts, [Tag](const TPresentScript* Script) { return Script->Tag != Tag; });
    return Scripts;
}

} // namespace

void TPresentScript::FadeOut(float Seconds)
{
    if (FadingOut)
        return;
    FadingOut = true;
    FadeTicks = TicksOf(Seconds);
}

void TPresentScript::Update()
{
    EnterDuePhase();
    if (IsDead())
        return;

    const bool Showing = Phase == TPhase::Show;
    Interpolate(Showing ? 1 : Ratio(PhaseTick + 1, PhaseTicks() + 1));
    if (!(Showing && Held))
        ++PhaseTick;
    if (FadingOut)
        ApplyFadeOut();
    Animate(Position, Alpha, Scale);
}

void TPresentScript::Render(int)
{
    if (Phase != TPhase::Wait && !IsDead() && Scale > 0 && Alpha > 0)
        DrawPresent(Position, Alpha, Scale);
}

int TPresentScript::PhaseTicks() const
{
    switch (Phase) {
    case TPhase::Wait: return TicksOf(Timing.DelaySeconds);
    case TPhase::Appear: return TicksOf(Timing.AppearSeconds);
    case TPhase::Show: return Held ? std::numeric_limits<int>::max() : TicksOf(Timing.ShowSeconds);
    case TPhase::Disappear: return TicksOf(Timing.DisappearSeconds);
    }
    return 0;
}

void TPresentScript::EnterDuePhase()
{
    while (PhaseTick >= PhaseTicks()) {
        if (Phase == TPhase::Disappear) {
            Kill();
            return;
        }
        Phase = static_cast<TPhase>(static_cast<int>(Phase) + 1);
        PhaseTick = 0;
    }
}

void TPresentScript::Interpolate(float Progress)
{
    switch (Phase) {
    case TPhase::Wait: Alpha = 0; break;
    case TPhase::Appear:
    case TPhase::Show:
        Alpha = Progress;
        Scale = Lerp(1.0f, Motion.StartScale, 1 - EaseOut(Progress));
        Position = ShowPosition + Motion.StartOffset * (1 - EaseOut(Progress));
        break;
    case TPhase::Disappear:
        Alpha = 1 - Progress;
        Scale = Lerp(1.0f, Motion.EndScale, EaseIn(Progress));
        Position = ShowPosition + Motion.EndOffset * EaseIn(Progress);
        break;
    }
}

void TPresentScript::ApplyFadeOut()
{
    Alpha *= 1 - Ratio(FadeTick + 1, FadeTicks + 1);
    if (++FadeTick >= FadeTicks)
        Kill();
}

void HoldPresentScripts(TScriptObject& Root, int Tag)
{
    for (TPresentScript* Script : Tagged(Root, Tag))
        Script->Hold();
}

void ReleasePresentScripts(TScriptObject& Root, int Tag)
{
    for (TPresentScript* Script : Tagged(Root, Tag))
        Script->Release();
}

void FadeOutPresentScripts(TScriptObject& Root, float Seconds, int Tag)
{
    for (TPresentScript* Script : Tagged(Root, Tag))
        Script->FadeOut(Seconds);
}

bool PresentScriptsExist(const TScriptObject& Root, int Tag)
{
    return !Tagged(Root, Tag).empty();
}

bool PresentScriptsLeaving(const TScriptObject& Root, int Tag)
{
    return std::ranges::any_of(Tagged(Root, Tag), &TPresentScript::IsLeaving);
}

} // namespace Game
