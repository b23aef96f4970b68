#pragma once

#include "Game/Core/Engine/Screens/PromptScreen.h"

namespace Game {

/// Names who and what the game was made with, over the turning world.
class TCreditsMenu : public TPromptScreen {
public:
    explicit TCreditsMenu(TEngine& OwnEngine);

private:
    void DrawContent() override;
    void Leave() override { Frame.GameMode = ModeMainMenu; }
    void BuildLines();
};

} // namespace Game
