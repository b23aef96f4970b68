#include "Game/Campaign/Menus/MenuScreen.h"

#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

namespace {

constexpr int PassCount = 6;

} // namespace

TMenuScreen::TMenuScreen(TEngine& OwnEngine, TGameMode Mode, int RenderLayer, TFadeRates Rates)
    : TGameScreen(OwnEngine, {Mode}), Fade(Rates)
{
    On(Events.EventRender, RenderLayer, &TMenuScreen::RenderEvent);
    On(Events.EventProcess, Priority::Normal, &TMenuScreen::ProcessEvent);
}

void TMenuScreen::RenderEvent()
{
    if (!std::exchange(Built, true))
        Build();
    Arrange();
    DrawBackdrop();
    Root.RenderPasses(PassCount);
    DrawLightCover(Engine, Fade.Fade);
}

void TMenuScreen::ProcessEvent()
{
    Root.UpdateTree();
    if (!Fade.Tick())
        return;
    Root.Clear();
    Built = false;
    Leave();
}

} // namespace Game
