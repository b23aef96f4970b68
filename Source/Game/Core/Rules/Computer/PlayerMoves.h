#pragma once

#include "Base/Point.h"
#include "Game/Core/Rules/CombatRule.h"
#include "Shared/Maps/ColorTypes.h"

namespace Game {

enum class TMoveResult { Moved, NoMove, Searching };

/// Makes the current player's move, and chooses its colour for a computer by that computer's level.
class TPlayerMoves : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    /// Starts the flood; the turn is left open.
    void Move(TCellColor Color);

    /// A forced move is made at a middling level whoever makes it. While the answer is `Searching`,
    /// ask again on a later tick.
    TMoveResult MoveByLevel(bool Forced);

    /// The move of a player that a spell has dazed.
    TMoveResult MoveDumb();

    /// Where the slot's flood starts: anywhere in its area.
    TPoint GetAnchor(int Slot);

private:
    TMoveResult TryMove(TCellColor Color);
    TMoveResult MoveLookedAhead(TCellColor Color);
    TMoveResult MoveThreadedSearch();
    TCellColor ChooseLargestGain();
    TCellColor ChooseSmallestGain();
    TCellColor ChooseRandomGain();

    /// The positive gains on offer, each once, in ascending order.
    std::vector<int> DistinctGains() const;
    TCellColor AnyWithGain(int Wanted);
};

} // namespace Game
