#pragma once

#include "Game/Core/Rules/Board/GameMap.h"
#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// The spells that send waves through whole regions, meddle with the explosives on the board or
/// break enchantments.
class TColorshift : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    /// Makes the caster's move, and so ends its turn.
    void CastColormelt();
    void CastRestart();

    /// Ends the turn.
    void CastEquilibrium();

    void CastOwebombs();
    void CastLurebombs();
    void CastBombsfree();
    void CastBombwrack();
    void CastUnlock();

    /// The second half of Owebombs, once its waves have run out.
    void DefuseOwnBombs();

    void CastSpellwrack();
    void CastSpellBind();

private:
    TCellColor DrawMeltColor();
    void BeginWaves();
    void WaveAllOrigins(TCellColor Color);
    void WaveFreeBombs(TSlotSet Towards);
    void MarkFrontierVisited();
    TCellList Artifacts() const;
    void Defuse(TPoint Pos, TColor CascadeColor);

    /// -1 when the enemies have none.
    int DrawEnemyEntry();
    void BreakEnchantment(bool TakeOver);
};

} // namespace Game
