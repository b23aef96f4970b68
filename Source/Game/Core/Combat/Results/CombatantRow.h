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

/// The slots that get a row, in the order of a key made from each one's player.
std::vector<int> CombatantsBy(const TCombat& Combat, auto KeyOf)
{
    std::vector<int> Slots;
    for (const TGamePlayer& Player : Combat.Players.Active())
        if (Combat.WizardOf(Player))
            Slots.push_back(Player.Slot);
    std::ranges::stable_sort(Slots, {}, [&](int Slot) { return KeyOf(Combat.Players[Slot]); });
    return Slots;
}

/// The name of the combat's map, under a heading at that place.
void AddMapTitle(TScriptObject& Root, const TCombat& Combat, TVec2 HeadingCentre);

} // namespace Game
