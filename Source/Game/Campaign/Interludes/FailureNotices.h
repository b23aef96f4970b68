#pragma once

#include "Game/Core/Engine/Screens/PromptScreen.h"

namespace Game {

/// Says that something could not be loaded, then goes back to where another can be chosen.
class TFailureNotice : public TPromptScreen {
protected:
    /// The keys of the three phrases that differ.
    struct TWording {
        std::string_view Headline;
        std::string_view Notice;
        std::string_view Advice;
    };

    TFailureNotice(TEngine& OwnEngine, TGameMode Mode, TGameMode OwnReturnMode, TWording OwnWording);

private:
    void DrawContent() override;
    void Leave() override { Frame.GameMode = ReturnMode; }

    const TGameMode ReturnMode;
    const TWording Wording;
};

class TMapFailMenu : public TFailureNotice {
public:
    explicit TMapFailMenu(TEngine& OwnEngine)
        : TFailureNotice(OwnEngine, ModeScenarioFailed, ModeSelectScenario,
                         {"FailedLoadingScenario", "FailedScenarioNotice", "ChososeDifferentScenario"})
    {}
};

class TLoadFailMenu : public TFailureNotice {
public:
    explicit TLoadFailMenu(TEngine& OwnEngine)
        : TFailureNotice(OwnEngine, ModeLoadFailed, ModeLoadGame,
                         {"FailedLoadingSave", "FailedSaveNotice", "ChososeDifferentSlot"})
    {}
};

} // namespace Game
