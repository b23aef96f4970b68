#include "Game/Core/Combat/Effects/WaveEffects.h"

#include "Game/Core/Combat/Board/CellLook.h"
#include "Painting/BoardBoxes.h"
#include "Painting/BoardImages.h"

namespace Game {

namespace {

constexpr int FilmLength = 32;
constexpr float PuffSide = 48;

/// Rises to 1 in the first quarter of a life.
float QuickRise(float Progress)
{
    return std::min(4 * Progress, 1.0f);
}

TQuad ShrinkingSquare(TVec2 Centre, float Progress)
{
    return TQuad::Around(Centre, PuffSide - 16 * Progress);
}

} // namespace

TShineCell::TShineCell(TEngine& OwnEngine, const TEffectPlace& Place, TColor OwnColor, int OwnVariant)
    : TBoardEffect(OwnEngine, Place, TicksPerSecond), Color(OwnColor), Variant(OwnVariant)
{
    Velocity = Polar(static_cast<float>(Engine.Frame.FrameCounter) * 0.1f, 0.15f);
    Drift = Velocity * 0.1f;
}

void TShineCell::Step()
{
    Velocity += Drift;
    TBoardEffect::Step();
}

void TShineCell::DrawEffect(TVec2 Centre, float Progress)
{
    const TVec2 Size = TVec2(CellPictureSize) * (EaseIn(Progress) * 0.5f + 1);
    Engine.Canvas.Draw(Engine.Images.Crystals, CrystalFrame::OfCell(Variant), TQuad::Around(Centre, Size),
                       Faded(Color, 1 - Progress), Blend::Additive);
}

TPuff::TPuff(TEngine& OwnEngine, const TEffectPlace& Place, int Life, TColor OwnColor, int FilmCount)
    : TBoardEffect(OwnEngine, Place, Life), Color(OwnColor), Film(Engine.Random(FilmCount)),
      Angle(Engine.Random() * 2 * Pi)
{
    SetDrawOrder(Engine.Random(DrawOrderCount));
}

void TPuff::DrawPicture(const TImage& Sheet, float FilmPosition, TQuad Square, int Alpha, Blend Mode) const
{
    const int Picture = Film * FilmLength + Round(FilmPosition * (FilmLength - 1));
    Engine.Canvas.Draw(Sheet, Picture, Square.Rotated(Angle), AtAlpha(Color, Alpha), Mode);
}

TExploCell::TExploCell(TEngine& OwnEngine, const TEffectPlace& Place, TColor CellColor)
    : TPuff(OwnEngine, Place, 80 + OwnEngine.Random(50), Paled(CellColor), 2)
{}

void TExploCell::DrawEffect(TVec2 Centre, float Progress)
{
    DrawPicture(Engine.Images.Explosion, Progress, ShrinkingSquare(Centre, Progress), Round(QuickRise(Progress) * 255),
                Blend::Additive);
}

TSmokeCell::TSmokeCell(TEngine& OwnEngine, const TEffectPlace& Place, TColor CellColor)
    : TPuff(OwnEngine, Place, 84 + OwnEngine.Random(32), CellColor, 1)
{}

void TSmokeCell::DrawEffect(TVec2 Centre, float Progress)
{
    DrawPicture(Engine.Images.WhiteSmoke, 1 - Progress, TQuad::Around(Centre, PuffSide * (1 + Progress)),
                Round(QuickRise(1 - Progress) * 160), Blend::Additive);
}

TRailCell::TRailCell(TEngine& OwnEngine, const TEffectPlace& Place, TColor CellColor)
    : TPuff(OwnEngine, Place, 64 + OwnEngine.Random(64), CellColor, 4)
{}

void TRailCell::DrawEffect(TVec2 Centre, float Progress)
{
    DrawPicture(Engine.Images.RailExplo, Progress, ShrinkingSquare(Centre, Progress), Round(QuickRise(Progress) * 128),
                Blend::Normal);
}

} // namespace Game
