#pragma once

#include "Game/Campaign/Reports/RewardReport.h"
#include "Game/Campaign/Reports/VersusReport.h"
#include "Game/Campaign/World/DiceReport.h"
#include "Game/Campaign/World/KeybMiniMenu.h"
#include "Game/Campaign/World/MouseMiniMenu.h"

namespace Game {

/// Runs the campaign while the world map is shown, and answers it with dice, action menus, sounds and reports.
class TCampaignView : public TGameScreen, private TCampaignListener {
public:
    TCampaignView(TEngine& OwnEngine, TCampaign& OwnCampaign, TStatusReport& StatusReport,
                  TRewardReport& OwnRewardReport, TVersusReport& OwnVersusReport);
    ~TCampaignView() override { Campaign.SetListener(nullptr); }

    TDiceReport DiceReport;
    TMouseMiniMenu MouseMenu;
    TKeybMiniMenu KeybMenu;

    /// Told the winner's index just before `ModeVictory` begins.
    std::function<void(int Winner)> OnCampaignWon;

private:
    void ProcessEvent() { Campaign.Tick(Frame.TutorialVisible); }

    void ShowDice(const TDiceRoll& Roll) override { DiceReport.Show(Roll); }
    bool IsRollShown() const override;
    void SetDiceRemaining(int Steps) override { DiceReport.Remaining = Steps; }
    void HideDice(bool Human) override { DiceReport.Hide(Human); }
    bool IsDiceVisible() const override { return DiceReport.IsVisible(); }

    void PawnMoved() override { Engine.Play({TSample::MiniMove, 41000, 6000, 0.5f}); }
    void StepSpent() override { Engine.Play({TSample::CellShine, 30000, 3000, 0.5f}); }

    void OpenActionMenu(int Player) override;
    bool IsActionMenuOpen() const override { return MouseMenu.IsOpen() || KeybMenu.IsOpen(); }
    void CloseActionMenus() override;

    void CampaignBegan() override;
    void AutoSaved() override { Engine.Timer.Reset(); }
    void ResolvingRegions() override { Engine.StopTurbo(); }

    void RewardsGranted() override;
    void CombatPrepared() override;
    void CampaignWon(int Winner) override;

    TCampaign& Campaign;
    TRewardReport& RewardReport;
    TVersusReport& VersusReport;
};

} // namespace Game
