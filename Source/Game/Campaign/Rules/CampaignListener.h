#pragma once

namespace Game {

/// A move as the dice announce it.
struct TDiceRoll {
    int Player = 0;
    int Steps = 0; ///< The fast-start steps included.
    int Bonus = 0; ///< How many of them are fast-start steps.
};

/// What a campaign tells whoever shows it, and what it waits for. A simulation keeps the defaults,
/// with which nothing ever waits.
class TCampaignListener {
public:
    virtual ~TCampaignListener() = default;

    // A move begins once the whole roll is shown, and the turn passes on once the dice are gone.
    virtual void ShowDice(const TDiceRoll&) {}
    virtual bool IsRollShown() const { return true; }
    virtual void SetDiceRemaining(int /*Steps*/) {}
    /// Repeated every tick until the dice are gone.
    virtual void HideDice(bool /*Human*/) {}
    virtual bool IsDiceVisible() const { return false; }

    /// A pawn is about half way to the next cell.
    virtual void PawnMoved() {}
    /// The current pawn has paid for its next step.
    virtual void StepSpent() {}

    /// Repeated every tick until that human answers with `TWorldTurn::UseFastStartSteps`.
    virtual void OpenActionMenu(int /*Player*/) {}
    virtual bool IsActionMenuOpen() const { return false; }
    virtual void CloseActionMenus() {}

    /// A campaign was started or loaded: the frame counter restarts, and turbo mode ends.
    virtual void CampaignBegan() {}
    /// The time that this took should not be caught up.
    virtual void AutoSaved() {}
    /// Repeated every tick between the combats of a round, where turbo mode ends.
    virtual void ResolvingRegions() {}

    // After each of these the campaign must not be ticked until the world map is back.

    /// Each player's `LastReward` says what it has just received.
    virtual void RewardsGranted() {}
    /// The combat is set up. Its result must be recorded before the next tick.
    virtual void CombatPrepared() {}
    virtual void CampaignWon(int /*Winner*/) {}
};

} // namespace Game
