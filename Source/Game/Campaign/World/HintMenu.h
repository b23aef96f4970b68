#pragma once

#include "Game/Campaign/World/HintScripts.h"
#include "Game/Campaign/World/PlayerItemMenu.h"

namespace Game {

/// Explains the item of the world map on which the cursor rests, be it on its cell or on the badge.
class THintMenu : public TGameScreen {
public:
    THintMenu(TEngine& OwnEngine, const TCampaign& OwnCampaign, const TPlayerItemMenu& OwnItemMenu);

    /// The panel that is not on its way out, or null.
    THintDescIcon* OpenPanel() { return FindOpenIcon<THintDescIcon>(Root); }

private:
    void ProcessEvent();
    void RenderEvent();
    TMinimapItem HoveredItem() const;
    void UpdateHint();
    void HideHint();

    const TCampaign& Campaign;
    const TPlayerItemMenu& ItemMenu;
    TScriptObject Root{Engine};

    /// Ticks until the cursor is looked at again, after a hint was hidden.
    int CalmTicksLeft = TicksPerSecond;
};

} // namespace Game
