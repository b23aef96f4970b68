#include "Game/Core/Combat/Effects/PickUpEffects.h"

#include "Game/Core/Combat/Board/CellLook.h"
#include "Painting/BoardBoxes.h"
#include "Painting/BoardImages.h"

namespace Game {

namespace {

constexpr float RingOpacity = 0.15f;
constexpr TColor Red = 0xFFFF0000;

} // namespace

void TZoomedPicture::Draw(TCanvas& Canvas, TVec2 Centre, float Zoom, TColor Color) const
{
    Canvas.Draw(Image, Pattern, TQuad::Around(Centre, Size * (1 + Growth * Zoom)), Color, Blend::Additive);
}

TBlow::TBlow(TEngine& OwnEngine, const TEffectPlace& Place, int Life, const TZoomedPicture& OwnPicture,
             float OwnBrightness)
    : TBoardEffect(OwnEngine, Place, Life), Picture(OwnPicture), Brightness(OwnBrightness)
{}

void TBlow::DrawEffect(TVec2 Centre, float Progress)
{
    const float Opacity = (1 - Progress) * Lerp(Brightness, 1.0f, Clamp01(2 * Progress));
    Picture.Draw(Engine.Canvas, Centre, Progress, Faded(White, Opacity));
}

TGlowRing::TGlowRing(TEngine& OwnEngine, const TEffectPlace& Place, const TZoomedPicture& OwnPicture, TColor First,
                     TColor Last)
    : TBoardEffect(OwnEngine, Place, TicksPerSecond), Picture(OwnPicture), FirstColor(First), LastColor(Last)
{}

void TGlowRing::DrawEffect(TVec2 Centre, float Progress)
{
    const TColor Color = LerpColors(FirstColor, LastColor, Progress);
    Picture.Draw(Engine.Canvas, Centre, 1 - Progress, Faded(Color, RingOpacity * EasePulse(Progress)));
}

TGemBlow::TGemBlow(TEngine& OwnEngine, const TEffectPlace& Place, int Variant, float Pulse)
    : TBlow(OwnEngine, Place, TicksPerSecond,
            {OwnEngine.Images.Crystals, CrystalFrame::FirstGem + Variant, CellPictureSize, 2}, Pulse)
{}

TGemBlow2::TGemBlow2(TEngine& OwnEngine, const TEffectPlace& Place, int Variant, TColor CellColor)
    : TGlowRing(OwnEngine, Place, {OwnEngine.Images.Crystals, CrystalFrame::FirstGemGlow + Variant, CellPictureSize, 3},
                Paled(CellColor), Paled(CellColor))
{}

TMagicGemBlow::TMagicGemBlow(TEngine& OwnEngine, const TEffectPlace& Place, int Content, float Pulse)
    : TBlow(OwnEngine, Place, 2 * TicksPerSecond,
            {OwnEngine.Images.BgCrystals, SlotFrame::FirstContent + Content, SlotPictureSize, 3},
            Clamp01(Pulse + 0.25f))
{}

TMagicGemGlow::TMagicGemGlow(TEngine& OwnEngine, const TEffectPlace& Place, int Content, TColor CellColor)
    : TGlowRing(OwnEngine, Place, {OwnEngine.Images.BgCrystals, SlotFrame::FirstGlow + Content, SlotPictureSize, 4},
                Paled(CellColor), Paled(CellColor))
{}

TArtifactBlow::TArtifactBlow(TEngine& OwnEngine, const TEffectPlace& Place, int Kind)
    : TBlow(OwnEngine, Place, TicksPerSecond,
            {OwnEngine.Images.Artifacts, ArtifactFrame::FirstKind + Kind, CellPictureSize, 2}, 1)
{}

TArtifactGlow::TArtifactGlow(TEngine& OwnEngine, const TEffectPlace& Place, int Kind)
    : TGlowRing(OwnEngine, Place, {OwnEngine.Images.Artifacts, ArtifactFrame::FirstKind + Kind, CellPictureSize, 3},
                White, Red)
{}

} // namespace Game
