#pragma once

#include "Base/Point.h"
#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// Bridges slide along the walled gaps of the board, a step each round.
class TMapBridges : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    void MoveBridges();

private:
    /// Points the bridge at the first gap, from a step to its left onwards, that is not to be avoided.
    void PickBridgeHeading(TPoint Pos, const std::vector<TPoint>& Avoided);

    /// `NoPoint` for a bridge without a heading.
    TPoint TargetOf(TPoint Pos) const;
};

} // namespace Game
