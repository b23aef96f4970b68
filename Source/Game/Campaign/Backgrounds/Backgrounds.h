#pragma once

#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

/// Covers the world map with light as far as the campaign has faded it out.
class TMiniWhiteBlank : public TGameScreen {
public:
    /// `OwnWhiteOut` runs from 0, clear, to 255.
    TMiniWhiteBlank(TEngine& OwnEngine, const int& OwnWhiteOut);

private:
    void RenderEvent();

    const int& WhiteOut;
};

/// Everything that moves behind the screens without any input. Each layer knows the modes it belongs to.
class TBackgrounds {
public:
    TBackgrounds(TEngine& Engine, const int& WorldWhiteOut);

private:
    std::vector<std::unique_ptr<TGameScreen>> Layers;
};

} // namespace Game
