#include "Game/Core/Combat/Results/CombatantRow.h"

#include "Game/Core/Engine/Scripts/Titles.h"

namespace Game {

void TCombatantRow::DrawCombatant()
{
    constexpr int ControlColumn = 3;
    const TWizard& Wizard = *Combat.WizardOf(Player);
    DrawWizard(Wizard.Icon, Wizard.Color, Player.Name);

    if (const TPawnStanding* Pawn = Combat.PawnOf(Player))
        DrawControllerCell(ControlColumn, Pawn->ControlKind);
    else if (Player.IsHuman())
        DrawControllerCell(ControlColumn, static_cast<int>(Player.InputDevice));
    else
        DrawStrengthCell(ControlColumn, Player.GuardianStrength);
    DrawTeamCell(4, 0, Player.Team);
}

int TCombatantRow::PawnItem() const
{
    const TPawnStanding* Pawn = Combat.PawnOf(Player);
    return Pawn ? Pawn->Item : -1;
}

void AddMapTitle(TScriptObject& Root, const TCombat& Combat, TVec2 HeadingCentre)
{
    AddEchoTitle(Root, {.Text = '"' + Combat.Map.Name + '"',
                        .Font = Root.GetEngine().Fonts.ErasBk18,
                        .Colors = {0xFFD3FF49, 0xFF72CB58},
                        .Centre = HeadingCentre + TVec2(0, 34),
                        .Timing = {.AppearSeconds = 1, .ShowSeconds = 20, .DisappearSeconds = 1}});
}

} // namespace Game
