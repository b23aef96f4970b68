#pragma once

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/World/PlayerItemScripts.h"
#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

/// Keeps a badge in the lower right corner of the world map for what lies under the pawn whose turn it is.
class TPlayerItemMenu : public TGameScreen {
public:
    TPlayerItemMenu(TEngine& OwnEngine, const TCampaign& OwnCampaign);

    /// The cell that the badge stands for; null when there is no such pawn.
    const TMinimapCell* ShownCell() const;
    bool IsHovered() const;

    /// The badge that is not on its way out, or null.
    TItemIcon* LiveBadge() { return FindOpenIcon<TItemIcon>(Root); }

private:
    void ProcessEvent() { Root.UpdateTree(); }
    void RenderEvent();
    void Sync();
    void PlaceIcons();

    const TCampaign& Campaign;
    TScriptObject Root{Engine};
};

} // namespace Game
