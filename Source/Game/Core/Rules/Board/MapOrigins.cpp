#include "Game/Core/Rules/Board/MapOrigins.h"

namespace Game {

void TMapOrigins::Assign(std::vector<TMapOrigin> NewOrigins)
{
    Items = std::move(NewOrigins);
    Pools = {};
}

void TMapOrigins::ShufflePools()
{
    Pools = {};
    for (const TMapOrigin& Origin : Items)
        PoolOf(Origin.Type).push_back(Origin.Pos);
    for (std::vector<TPoint>& Pool : Pools)
        Random.Shuffle(Pool);
}

TPoint TMapOrigins::PickOrigin(bool GolemFirst)
{
    const TOriginType Best = GolemFirst ? TOriginType::Golem : TOriginType::Wizard;
    const TOriginType Worst = GolemFirst ? TOriginType::Wizard : TOriginType::Golem;
    for (const TOriginType Type : {Best, TOriginType::Anyone, Worst})
        if (!PoolOf(Type).empty())
            return Random.Take(PoolOf(Type));
    return NoPoint;
}

} // namespace Game
