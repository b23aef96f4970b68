#pragma once

#include "Game/Core/Rules/Magic/SpellAim.h"

namespace Game {

/// The spells that put explosives or gems on the board or win the caster single cells, and the
/// enchantments that do so every turn.
class TSpawnbomb : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    void CastSpawnBomb();
    void CastDynamite();
    void CastArmageddon();
    void CastVengeance();
    void CastFertility();
    void CastTransmute();

    void CastWalkPath();
    void ApplyQuickening();
    void ApplyEquityGrowth();
    void ApplyColorLockGrowth();
    void ApplyPestilence();

    /// False when there was nothing to steal.
    bool StealSpell();

private:
    TCellList FreeColorCells() const;
    TCellList EnemyBorderCells() const;
    TCellList FreeCellsOrEnemyBorder() const;
    TCellList TripleStarts(int FirstDirection) const;
    void PlaceSampled(TCellList Candidates, TArtifactKind Kind, TAim Aim);
    void PlaceArtifact(TPoint Pos, TArtifactKind Kind);
    void GrowGem(TPoint Pos, TMagicColor Gem, TColor CascadeColor);
    void TransmuteSlot(TPoint Centre);

    /// The free colour cells beside those, that this search has not visited yet.
    TCellList VisitFreeNeighbours(const TCellList& Cells);
    TCellList CandidateRing();
    void BeginGrowth();
    void TakeCells(const TCellList& Cells);
};

} // namespace Game
