#pragma once

#include "Shared/Maps/ColorTypes.h"

namespace Game {

class TCombat;

/// Drives the turns of a combat: applies what enchantments do once a turn, lets computers cast and
/// move, waits for humans and notices the end.
class TGameManager {
public:
    explicit TGameManager(TCombat& Owner) : Combat(Owner) {}

    void Reset();
    void TurnStep();

    /// Moves the awaited human in `OfferedColor`; false when that is refused.
    bool CommitColorChoice();

    /// Has the awaited human pay for a spell and cast it; false when it is not castable now.
    bool CommitSpellChoice(int Spell);

    /// Whether the current player has not cast yet this turn and has the charge and the gems.
    bool IsCastable(int Spell) const;

    /// Marks the cells that a move in `OfferedColor` would join. Whoever shows the board calls it every tick.
    void UpdateHighlight();

    /// Whether the turn is a keyboard player's, who has no use for the mouse.
    bool IsMouseInactive() const;

    bool AwaitingHuman = false;
    bool CombatOver = false;

    /// The colour that the open picker offers.
    TCellColor OfferedColor = NoColor;

    /// The computer moves for the humans.
    bool SkipMode = false;

    /// Set from outside to keep the turn where it is; floods still run out.
    bool Held = false;

private:
    void AdvanceTurn();
    bool ApplyGrowthEffect();
    bool ApplyFreeRefill();
    void ApplyCurses();
    void ResolveBombSpells();
    bool IsMoveForced() const;
    bool RunAutomaticTurn();
    bool AwaitHuman();

    TCombat& Combat;
    int NoProgressCount = 0;
    bool HighlightShown = false;
};

} // namespace Game
