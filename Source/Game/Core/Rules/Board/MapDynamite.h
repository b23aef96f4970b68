#pragma once

#include "Base/Point.h"
#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// Dynamite goes off by chance at the end of a turn, far more readily once it is owned, and
/// recolours the cells around it ring by ring.
class TMapDynamite : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    void DetonateOwned();
    void DetonateSpontaneous();
    void Explode(TPoint Centre);

private:
    void Detonate(std::vector<TPoint> Sticks, double Chance);
    void Blast(TPoint Pos, float Chance);
};

} // namespace Game
