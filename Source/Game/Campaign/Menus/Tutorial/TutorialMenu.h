#pragma once

#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

class TCampaign;

/// Explains each of seven situations the first time the player meets it, and again on F1. A page
/// that has been shown is remembered as a progress code. While one is up it takes all input.
class TTutorialMenu : public TGameScreen {
public:
    /// A page waits until `OwnIsScreenShown` says that the active screen has faded in.
    TTutorialMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, std::function<bool()> OwnIsScreenShown);

private:
    struct TPage;

    void RenderEvent();
    void ProcessEvent();
    bool KeyDownEvent(TKeyDown Press);
    bool MouseDownEvent(TMouseButton) { return Frame.TutorialVisible; }

    void CheckPages(bool Forced);
    void CheckPage(const TPage& Page, bool Forced);
    bool IsInSituation(const TPage& Page) const;
    void CloseAll();

    TCampaign& Campaign;
    const std::function<bool()> IsScreenShown;
    TScriptObject Root{Engine};
};

} // namespace Game
