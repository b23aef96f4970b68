#include "Game/Campaign/Backgrounds/LogoStars.h"

namespace Game {

namespace {

constexpr int StarCount = 4096;
constexpr float TunnelDepth = 400;

} // namespace

TLogoStars::TLogoStars(TEngine& OwnEngine) : TGameScreen(OwnEngine, {ModeLogo}), Stars(StarCount)
{
    for (TRecedingStar& Star : Stars) {
        Seed(Star);
        Star.Counter = Engine.Random(Star.Life);
    }
    On(Events.EventProcess, Priority::Normal, &TLogoStars::ProcessEvent);
    On(Events.EventRender, Layer::Stars, &TLogoStars::RenderEvent);
}

void TLogoStars::ProcessEvent()
{
    for (TRecedingStar& Star : Stars)
        if (--Star.Counter <= 0)
            Seed(Star);
}

void TLogoStars::RenderEvent()
{
    for (const TRecedingStar& Star : Stars) {
        const float Nearness = Ratio(Star.Counter, Star.Life);
        if (Nearness < 1)
            Star.Draw(Engine, {Star.Position.x, Star.Position.y, TunnelDepth * (1 - Nearness)}, Star.Look, Nearness,
                      0.5f, Blend::Normal);
    }
}

void TLogoStars::Seed(TRecedingStar& Star)
{
    const float Radius = 40 + 60 * RandomHalfGauss(Engine.Random);
    const TVec2 Place = Polar(2 * Pi * Engine.Random(), Radius);
    Star.Position = {Place.X, Place.Y, TunnelDepth};
    Star.Reseed(Engine.Random);
    Star.Brightness = RandomHalfGauss(Engine.Random);
    Star.Life = 768 + Round(768 * Star.Brightness);
    Star.Counter = Star.Life;
}

} // namespace Game
