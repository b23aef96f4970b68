#pragma once

#include "Base/Point.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

/// Waits for a delay, lives for a number of ticks and removes itself.
class TGameParticle : public TScriptObject {
public:
    using TScriptObject::TScriptObject;

    int DelayCounter = 0;
    int DelayLength = 0;
    int LifeCounter = 0;
    int LifeLength = 1;

protected:
    /// One tick of motion.
    virtual void Step() {}

    /// `Progress` runs from 0 to 1 over the particle's life.
    virtual void DrawParticle(float Progress) = 0;

    void Update() override;
    void Render(int Pass) override;
};

/// A particle that moves in a straight line.
class TDirectedParticle : public TGameParticle {
public:
    using TGameParticle::TGameParticle;

    TVec2 Position;
    TVec2 Velocity;

protected:
    void Step() override { Position += Velocity; }
};

} // namespace Game
