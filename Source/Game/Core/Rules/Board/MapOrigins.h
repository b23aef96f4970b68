#pragma once

#include "Base/Random.h"
#include "Shared/Maps/CombatMap.h"

namespace Game {

/// The origins of the loaded map, handed out at random to the players that suit them.
class TMapOrigins {
public:
    explicit TMapOrigins(TRandom& Chance) : Random(Chance) {}

    void Assign(std::vector<TMapOrigin> NewOrigins);
    int Count() const { return CountOf(Items); }

    /// Makes every origin available again.
    void ShufflePools();

    /// Takes an origin meant for a wizard (or a golem), else one for anyone, else any; `NoPoint` when none is left.
    TPoint PickOrigin(bool GolemFirst = false);

private:
    std::vector<TPoint>& PoolOf(TOriginType Type) { return Pools[static_cast<int>(Type)]; }

    TRandom& Random;
    std::vector<TMapOrigin> Items;
    std::array<std::vector<TPoint>, 3> Pools; ///< One for each `TOriginType`.
};

} // namespace Game
