#include "Game/Campaign/Backgrounds/MiniPlasma.h"

#include "Game/Campaign/Backgrounds/BackgroundModes.h"
#include "Game/Campaign/Backgrounds/Space.h"

namespace Game {

TMiniPlasma::TMiniPlasma(TEngine& OwnEngine) : TGameScreen(OwnEngine, WorldModes)
{
    if (!Engine.Settings.LowQuality)
        On(Events.EventRender, Layer::PlasmaSphere, &TMiniPlasma::RenderEvent);
}

void TMiniPlasma::RenderEvent()
{
    Scene.Clear();
    Scene.AddMesh(Sphere, glm::scale(SkyRotation(Frame.FrameCounter), glm::vec3(1000)), Engine.Images.NoiseMap);
    Scene.Transform(ViewFrom(400));
    Scene.Render(Canvas, Frame.ScreenSize, 0x80464360, Blend::Additive);
}

} // namespace Game
