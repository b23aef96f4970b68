#pragma once

#include "Game/Campaign/Backgrounds/Star.h"
#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

/// The tunnel of stars that recede behind the logo.
class TLogoStars : public TGameScreen {
public:
    explicit TLogoStars(TEngine& OwnEngine);

private:
    struct TRecedingStar : TStar {
        int Life = 0;
        int Counter = 0;
    };

    void ProcessEvent();
    void RenderEvent();
    void Seed(TRecedingStar& Star);

    std::vector<TRecedingStar> Stars;
};

} // namespace Game
