#pragma once

#include "Game/Campaign/Menus/Main/MainMenuScripts.h"
#include "Game/Campaign/Menus/MenuScreen.h"

namespace Game {

class TCampaign;
class TMusicScheduler;

/// The home screen: the turning world, the title and a slanting chain of buttons.
class TGameMainMenu : public TMenuScreen {
public:
    TGameMainMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TMusicScheduler& OwnScheduler);

private:
    void Build() override;
    void Arrange() override;
    void DrawBackdrop() override;
    void Leave() override;
    void MouseDownEvent(TMouseButton Button);

    void PlaceFootnotes();
    void PlaceButtons();
    void DrawTitle(float Alpha);
    bool IsTall() const { return Frame.Height() >= 700; }

    TCampaign& Campaign;
    TMusicScheduler& Scheduler;
    TMainMenuEntry Chosen{};
};

} // namespace Game
