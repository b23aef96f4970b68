#pragma once

#include "Base/Point.h"
#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// Quakes wander over bare colour cells, a step each round, and mostly keep their heading.
class TMapQuakes : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    void MoveQuakes();

private:
    int PickQuakeHeading(TPoint Pos, int Heading);
    bool IsOpen(TPoint Pos, int Heading) const;
    void Step(TPoint Pos, int Heading);
};

} // namespace Game
