#include "Game/Campaign/Backgrounds/Backgrounds.h"

#include "Game/Campaign/Backgrounds/LogoStars.h"
#include "Game/Campaign/Backgrounds/MiniPlasma.h"
#include "Game/Campaign/Backgrounds/Starfields.h"
#include "Game/Campaign/Backgrounds/Waves.h"
#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

TMiniWhiteBlank::TMiniWhiteBlank(TEngine& OwnEngine, const int& OwnWhiteOut)
    : TGameScreen(OwnEngine, {ModeWorldMap}), WhiteOut(OwnWhiteOut)
{
    On(Events.EventRender, Layer::WhiteOut, &TMiniWhiteBlank::RenderEvent);
}

void TMiniWhiteBlank::RenderEvent()
{
    DrawLightCover(Engine, {TLevel::Full - WhiteOut});
}

TBackgrounds::TBackgrounds(TEngine& Engine, const int& WorldWhiteOut)
{
    Layers.push_back(std::make_unique<TMenuStarfield>(Engine));
    Layers.push_back(std::make_unique<TLogoPlasma>(Engine));
    Layers.push_back(std::make_unique<TMenuClouds>(Engine));
    Layers.push_back(std::make_unique<TMiniStarfield>(Engine));
    Layers.push_back(std::make_unique<TLogoStars>(Engine));
    Layers.push_back(std::make_unique<TMiniPlasma>(Engine));
    Layers.push_back(std::make_unique<TMiniWhiteBlank>(Engine, WorldWhiteOut));
}

} // namespace Game
