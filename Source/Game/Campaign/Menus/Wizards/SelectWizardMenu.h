#pragma once

#include "Game/Campaign/Menus/MenuScreen.h"

namespace Game {

class TCampaign;
class TStoryMenu;
struct TMiniPlayer;
struct TWizard;

/// Sets up the players of a new campaign, one at a time: wizard, name, team and controller.
/// A click only changes the line-up; the icons follow that from frame to frame.
class TWizardMenu : public TMenuScreen {
public:
    TWizardMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TStoryMenu& OwnStory);

private:
    void Build() override;
    void Arrange() override;
    void Leave() override;
    void MouseDownEvent(TMouseButton Button);

    /// Replaces the portrait, the realms and the name with those of the current player.
    void PresentPlayer();
    void PresentRealms(const TWizard& Wizard);

    void ApplyEditBox();
    void UpdateFaces();
    void UpdatePlayerIcons();
    void UpdateChoices();
    void PlaceIcons();
    std::string HintText();

    // These act on what the cursor is over; false when that is nothing of theirs.
    bool ClickChoice();
    bool ClickButton();

    /// Null when the scenario has no room for anybody.
    TMiniPlayer* CurrentPlayer();

    TCampaign& Campaign;
    TStoryMenu& Story;
    int Current = 0;
    bool GoingBack = false;
};

} // namespace Game
