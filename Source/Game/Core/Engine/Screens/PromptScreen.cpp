#include "Game/Core/Engine/Screens/PromptScreen.h"

#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

TPromptScreen::TPromptScreen(TEngine& OwnEngine, TGameMode Mode, TFadeRates Rates, int OwnTimeLimit,
                             int ProcessPriority)
    : TGameScreen(OwnEngine, {Mode}), Fade(Rates), TimeLimit(OwnTimeLimit)
{
    On(Events.EventRender, Layer::Report, &TPromptScreen::RenderEvent);
    On(Events.EventProcess, ProcessPriority, &TPromptScreen::ProcessEvent);
    On(Events.EventKeyDown, Priority::Normal, &TPromptScreen::KeyDownEvent);
    On(Events.EventMouseDown, Priority::Normal, &TPromptScreen::MouseDownEvent);
}

void TPromptScreen::RenderEvent()
{
    DrawContent();
    Engine.Fonts.ErasBk15.DrawCentred(Canvas, Engine.Phrases.GetText("PressAnyToContinue"),
                                      {Frame.Width() / 2, Frame.Height() - 15}, {0xFFFAFDF1, 0xFFB1C1A9},
                                      Fade.Prompt.Eased());
    DrawLightCover(Engine, Fade.Fade);
}

void TPromptScreen::ProcessEvent()
{
    if (Ticks < TimeLimit && ++Ticks == TimeLimit)
        Fade.Close();
    Step();
    if (Fade.Tick()) {
        Ticks = 0;
        Root.Clear();
        Leave();
    }
    Root.UpdateTree();
}

bool TPromptScreen::Dismiss()
{
    if (!Fade.IsFullyShown())
        return false;
    Engine.Play(Cue::Dismiss);
    Fade.Close();
    return true;
}

} // namespace Game
