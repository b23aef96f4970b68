#pragma once

#include "Game/Core/Engine/Screens/PromptScreen.h"

namespace Game {

/// Tells a scenario's story before its campaign starts, then opens the world map.
class TStoryMenu : public TPromptScreen {
public:
    explicit TStoryMenu(TEngine& OwnEngine);

    /// A backslash and an "n" start a new paragraph.
    void SetText(std::string_view Story);

    std::string Title;

private:
    void DrawContent() override;
    void Leave() override { Frame.GameMode = ModeWorldMap; }

    std::string Text;
};

} // namespace Game
