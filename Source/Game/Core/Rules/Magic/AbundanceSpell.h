#pragma once

#include "Game/Core/Rules/Board/GameMap.h"
#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// The spells that reshape whole stretches of the board.
class TAbundance : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    /// Gathers the free cells around the caster into larger patches.
    void CastAbundance();

    /// Scatters all areas and regrows each to the mean size. Ends the turn.
    void CastWhirlwind();

    void CastMonopoly(int Slot);

    /// The head start that a world-map item gives.
    void GrowByMapSize(int Slot);

    /// Scatters the slot's area and regrows it from its origin to about that size.
    void GrowArea(int Slot, int Size);

private:
    bool EnrichRing(TCellList& Ring, float Chance);
    void Scatter(TPoint Pos, TCellColor Color);
    bool ClaimOrigin(TGamePlayer& Player);
    bool Claim(TGamePlayer& Player, TPoint Pos);

    /// Grows the owners of the front ring by ring. An area goes on from another cell only while it is
    /// no larger than the first size, and claims that cell's neighbours only while no larger than the second.
    void Regrow(TCellList Front, int LargestToGoOn, int LargestToClaim);
};

} // namespace Game
