#pragma once

#include "Game/Core/Engine/Scripts/ReportRow.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

/// A report's row for one slot of a combat. The slot must have a wizard.
class TCombatantRow : public TReportRow {
protected:
    TCombatantRow(TEngine& OwnEngine, const TCombat& OwnCombat, int Slot, TVec2 RowSize, std::vector<int> Columns)
        : TReportRow(OwnEngine, RowSize, std::move(Columns), {1}), Combat(OwnCombat), Player(OwnCombat.Players[Slot])
    {}

    /// The columns 0 to 4: portrait, name, who leads it, and team.
    void DrawCombatant();

    /// The world-map item that its pawn stands on, or -1.
    int PawnItem() const;

    const TCombat& Combat;
    const TGamePlayer& Player;
};

} // namespace Game
