#pragma once

#include "Game/Campaign/World/MiniMenu.h"

namespace Game {

/// The action menu of a player with the mouse: its buttons swell as the cursor comes near.
class TMouseMiniMenu : public TMiniMenu {
public:
    TMouseMiniMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TStatusReport& OwnStatusReport);

private:
    bool MouseDownEvent(TMouseButton Button);
    int HoveredAction() const;

    void AwaitChoice() override;
    float WantedSize(int Action) const override;
    void Grow(TButton& Button, float TargetSize) const override;
};

} // namespace Game
