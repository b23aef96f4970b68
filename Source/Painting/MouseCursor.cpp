#include "Painting/MouseCursor.h"

#include "Base/GameMath.h"

namespace {

struct TCursorLook {
    int FirstPattern;
    int Frames;
    TPoint HotSpot;
};

constexpr TCursorLook Looks[] = {{0, 1, {4, 4}}, {1, 1, {4, 4}}, {2, 4, {29, 15}}, {6, 8, {4, 4}}, {14, 1, {4, 4}}};

constexpr TPoint CursorSize{32, 32};
constexpr TPoint ShadowOffset{2, 2};
constexpr int TicksPerFrame = 8;
constexpr int FadeInStep = 24;
constexpr int FadeOutStep = 16;
constexpr int InactiveAlpha = 64;

} // namespace

void TMouseCursor::Update(bool MouseInactive)
{
    ++AnimCounter;
    const int WantedAlpha = MouseInactive ? InactiveAlpha : 255;
    for (int Index = 0; Index < KindCount; ++Index) {
        const int Target = Index == static_cast<int>(Kind) ? WantedAlpha : 0;
        int& Alpha = KindAlpha[Index];
        Alpha = Approach(Alpha, Target, Alpha < Target ? FadeInStep : FadeOutStep);
    }
}

void TMouseCursor::Draw(TCanvas& Canvas, const TImage& Image, TPoint CursorPos) const
{
    for (int Index = 0; Index < KindCount; ++Index)
        DrawKind(Canvas, Image, Index, CursorPos + ShadowOffset, KindAlpha[Index] / 2, Blend::Shadow);
    for (int Index = 0; Index < KindCount; ++Index)
        DrawKind(Canvas, Image, Index, CursorPos, Round(EaseOut(Ratio(KindAlpha[Index], 255)) * 255), Blend::Normal);
}

void TMouseCursor::DrawKind(TCanvas& Canvas, const TImage& Image, int Index, TPoint Tip, int Alpha, Blend Mode) const
{
    if (Alpha <= 0)
        return;
    const TCursorLook& Look = Looks[Index];
    TQuad Quad(Tip - Look.HotSpot, CursorSize);
    if (Index == static_cast<int>(TCursorKind::Scroll))
        Quad = Quad.Rotated(2 * Pi - ScrollAngle, Tip);
    Canvas.Draw(Image, Look.FirstPattern + AnimCounter / TicksPerFrame % Look.Frames, Quad, WithAlpha(White, Alpha),
                Mode);
}
