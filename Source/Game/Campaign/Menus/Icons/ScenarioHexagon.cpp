#include "Game/Campaign/Menus/Icons/ScenarioHexagon.h"

namespace Game {

namespace {

constexpr int HaloPass = 0;
constexpr int FramePass = 1;
constexpr int PicturePass = 2;
constexpr int SheenPass = 4;

constexpr int GlassFrame = 0;
constexpr int SheenFrame = 1;
constexpr int PlainPictureFrame = 2;

} // namespace

void TScenarioHexagon::Render(int Pass)
{
    if (Alpha <= 0)
        return;
    TCanvas& Canvas = Engine.Canvas;
    const TImage& Sheet = Engine.Images.MapIcons;
    const TQuad Body = TQuad::Around(Position, FullSize * Scale());
    const TColor Tint = Faded(Shade(Brightness()), Opacity());

    if (Pass == HaloPass)
        Canvas.Draw(Engine.Images.MapIconGlow, 0, TQuad::Around(Position, 150 * Scale()),
                    AtAlpha(GlowTint(), Round(Opacity() * (Banner.IsLoaded() ? 160 : 128))));
    else if (Pass == FramePass)
        Canvas.Draw(Sheet, GlassFrame, Body, Tint);
    else if (Pass == PicturePass && Banner.IsLoaded())
        Canvas.Draw(Banner, 0, Body, Tint);
    else if (Pass == PicturePass)
        Canvas.Draw(Sheet, PlainPictureFrame, Body, Faded(Shade(Brightness() / 2), Opacity()));
    else if (Pass == SheenPass)
        Canvas.Draw(Sheet, SheenFrame, Body, Faded(White, Opacity()));
}

} // namespace Game
