#pragma once

#include "Game/Campaign/Backgrounds/FluxScene.h"
#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

/// The nebula behind the world map and its reports: a turning sphere seen from inside. It is left out in low quality.
class TMiniPlasma : public TGameScreen {
public:
    explicit TMiniPlasma(TEngine& OwnEngine);

private:
    void RenderEvent();

    const TFluxMesh Sphere = BuildSuperEllipsoid(48, 1, 1);
    TFluxScene Scene;
};

} // namespace Game
