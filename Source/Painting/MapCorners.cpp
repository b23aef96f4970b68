#include "Painting/MapCorners.h"

#include "Base/GameMath.h"
#include "Painting/MapSpeculars.h"

namespace {

constexpr TColor NearColor = 0xFF707070;
constexpr TColor FarColor = 0xFF101010;
constexpr float FadePerCell = 0.15f;

struct TRimCell {
    TPoint Pos;
    float Fade;
};

float FadeAt(TPoint Pos, TPoint GridSize)
{
    const TVec2 Outside(std::max({-Pos.X, Pos.X - GridSize.X, 0}), std::max({-Pos.Y, Pos.Y - GridSize.Y, 0}));
    return std::max(1 - FadePerCell * Outside.Length(), 0.0f);
}

std::vector<TRimCell> VisibleRim(const TBoardPainter& Painter)
{
    std::vector<TRimCell> Rim;
    for (const TPoint Pos : Painter.View.VisibleCellRange())
        if (!TRect::At({}, Painter.GridSize).Contains(Pos))
            Rim.push_back({Pos, FadeAt(Pos, Painter.GridSize)});
    for (const TShownCell& Shown : Painter.AbsentCells)
        if (Shown.Cell.SolidWallMark)
            Rim.push_back({Shown.Pos, 1});
    return Rim;
}

} // namespace

TMapCorners::TMapCorners(TRandom& Random)
{
    for (float& Grain : Grains)
        Grain = Random();
}

void TMapCorners::Draw(const TBoardPainter& Painter) const
{
    const std::vector<TRimCell> Rim = VisibleRim(Painter);
    for (const auto [Pos, Fade] : Rim)
        Painter.Canvas.Draw(Painter.Images.Crystals, CrystalFrame::OfCell(Round(4 * GrainAt(Pos))),
                            CellBox(Painter.View.CellToScreen(Pos)), LerpColors(FarColor, NearColor, Fade));

    const float Time = 0.004f * static_cast<float>(Painter.FrameCounter);
    for (const auto [Pos, Fade] : Rim) {
        const float Grain = GrainAt(Pos);
        const float Strength = (0.5f * Fade + 0.5f) * (0.25f * EasePulse(4 * Grain + Time) + 0.25f);
        Painter.Canvas.Draw(Painter.Images.Specular, Round(Grain), CellBox(Painter.View.CellToScreen(Pos)),
                            WithAlpha(White, Round(Strength * SparkleAlpha)), Blend::Additive);
    }
}

float TMapCorners::GrainAt(TPoint Pos) const
{
    return Grains[Wrap(331 * Pos.Y + Pos.X, CountOf(Grains))];
}
