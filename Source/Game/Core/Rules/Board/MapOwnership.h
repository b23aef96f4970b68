#pragma once

#include "Game/Core/Rules/Board/BoardCell.h"
#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// Settles the board after a flood: a free cell that only one side can still reach is captured by
/// it, and a cell that was cut off from its owner takes a random colour.
class TMapOwnership : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    void Recompute();

private:
    void ClearReach();
    void ReachFrom(TPoint Origin, int Slot);
    void DecideCaptures();
    void DecideCell(TPoint Pos);

    /// The first slot of the only side that reaches the cell; null when none or several do.
    const TGamePlayer* SoleSide(const TBoardCell& Cell) const;
};

} // namespace Game
