#include "Game/Core/Engine/Scripts/GameParticles.h"

namespace Game {

void TGameParticle::Update()
{
    DelayCounter = std::min(DelayCounter + 1, DelayLength);
    if (DelayCounter < DelayLength)
        return;

    Step();
    LifeCounter = std::min(LifeCounter + 1, LifeLength);
    if (LifeCounter >= LifeLength)
        Kill();
}

void TGameParticle::Render(int)
{
    if (DelayCounter >= DelayLength)
        DrawParticle(Ratio(LifeCounter, LifeLength));
}

} // namespace Game
