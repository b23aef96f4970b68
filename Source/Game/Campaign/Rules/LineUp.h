#pragma once

#include "Game/Campaign/Rules/MiniPlayer.h"

namespace Game {

class TCampaign;

/// Who takes part in a campaign that has not begun yet: the line-up that a scenario proposes, and
/// the changes that its limits allow. Player indexes must exist.
class TLineUp {
public:
    explicit TLineUp(TCampaign& Owner) : Campaign(Owner) {}

    /// One human with the mouse, and computers up to the scenario's number of wizards.
    void PlaceScenarioPlayers();

    /// Whether the wizard is available and not in the line-up yet.
    bool IsWizardOffered(int Wizard) const;

    /// The team has room, or the player is in it already.
    bool CanJoinTeam(int Player, int Team) const;

    /// A human may always change device; making a computer human needs room and a wizard that allows it.
    bool CanUseControl(int Player, TControlKind Kind) const;

    /// Also renames the player, and hands it to the computer if humans may not lead that wizard.
    void ChangeWizard(int Player, int Wizard);

    /// True when the name was a secret word not heard before. The player then has the wizard that it
    /// reveals, or still its own, and that wizard's name.
    bool Rename(int Player, std::string_view Name);

private:
    /// Start cells are shared; other cells never are. `NoPoint` when there is no room.
    TPoint PickFreeMinimapCell();
    TControlKind RandomOpponentKind();
    void AddPlayer(int Wizard, TPoint Cell, TControlKind Kind);
    bool AllowsHumans(const TMiniPlayer& Player) const;

    TCampaign& Campaign;
};

} // namespace Game
