#include "Painting/MapSpeculars.h"

#include "Base/GameMath.h"

namespace {

constexpr int PhasesPerPulse = 1000;
constexpr float WallStrength = 0.5f;

} // namespace

void TMapSpeculars::Reset(TPoint GridSize, TRandom& Random)
{
    Sparkles = TGrid<TSparkle>(GridSize);
    for (TSparkle& Sparkle : Sparkles)
        Sparkle = RandomSparkle(Random);
}

void TMapSpeculars::Displace(const TDisplacement& Move, TRandom& Random)
{
    Sparkles = Move.ApplyOver(Sparkles, [&](TPoint) { return RandomSparkle(Random); });
}

void TMapSpeculars::Draw(const TBoardPainter& Painter, const TCellStrength& Strength) const
{
    for (const TShownCell& Shown : Painter.PresentCells)
        DrawSparkle(Painter, Shown, Strength ? Strength(Shown.Pos) : 1);
    for (const TShownCell& Shown : Painter.AbsentCells)
        if (Shown.Cell.WallMark)
            DrawSparkle(Painter, Shown, WallStrength);
}

void TMapSpeculars::DrawSparkle(const TBoardPainter& Painter, const TShownCell& Shown, float Strength) const
{
    const TSparkle& Sparkle = Sparkles[Shown.Pos];
    const auto Phase = static_cast<int>((Sparkle.StartPhase + Sparkle.Speed * Ticks) % PhasesPerPulse);
    const float Pulse = EasePulse(Ratio(Phase, PhasesPerPulse)) * 0.5f + 0.5f;
    Painter.Canvas.Draw(Painter.Images.Specular, Sparkle.Kind, CellBox(Shown.Screen),
                        WithAlpha(White, Round(SparkleAlpha * Pulse * Strength)), Blend::Additive);
}
