#include "Game/Campaign/World/CampaignView.h"

namespace Game {

TCampaignView::TCampaignView(TEngine& OwnEngine, TCampaign& OwnCampaign, TStatusReport& StatusReport,
                             TRewardReport& OwnRewardReport, TVersusReport& OwnVersusReport)
    : TGameScreen(OwnEngine, {ModeWorldMap}), DiceReport(OwnEngine, OwnCampaign),
      MouseMenu(OwnEngine, OwnCampaign, StatusReport), KeybMenu(OwnEngine, OwnCampaign, StatusReport),
      Campaign(OwnCampaign), RewardReport(OwnRewardReport), VersusReport(OwnVersusReport)
{
    Campaign.SetListener(this);
    On(Events.EventProcess, Priority::RoundTick, &TCampaignView::ProcessEvent);
}

bool TCampaignView::IsRollShown() const
{
    // A game that is loaded in the middle of a walk has no dice to wait for.
    return DiceReport.IsRollShown() || !DiceReport.IsVisible();
}

void TCampaignView::OpenActionMenu(int Player)
{
    if (IsActionMenuOpen())
        return;
    if (Campaign.Players[Player].InputDevice == TInputDevice::Mouse)
        MouseMenu.Open(Player);
    else
        KeybMenu.Open(Player);
}

void TCampaignView::CloseActionMenus()
{
    MouseMenu.Close();
    KeybMenu.Close();
}

void TCampaignView::CampaignBegan()
{
    Frame.FrameCounter = 0;
    Engine.StopTurbo();

    // The menu that led out of the last campaign would keep this one white until its next turn.
    MouseMenu.Reset();
    KeybMenu.Reset();
}

void TCampaignView::RewardsGranted()
{
    RewardReport.Start();
    Frame.GameMode = ModeReward;
}

void TCampaignView::CombatPrepared()
{
    VersusReport.Start();
    Frame.GameMode = ModeVersus;
}

void TCampaignView::CampaignWon(int Winner)
{
    if (OnCampaignWon)
        OnCampaignWon(Winner);
    Frame.GameMode = ModeVictory;
}

} // namespace Game
