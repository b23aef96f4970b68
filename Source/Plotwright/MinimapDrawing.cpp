#include "Plotwright/MinimapDrawing.h"

#include "Editing/EditorMedia.h"

namespace Plotwright {

namespace {

constexpr int StartMarkFrame = 5;
constexpr float StartMarkSpeed = 0.01f;

constexpr TBox MarkOnCell{-2, 0, 42, 42};
constexpr TBox MarkOnItem{10, 10, 36, 36};
constexpr TBox MarkShadowOnItem{9, 9, 39, 39};

TMinimapImages LoadEditorImages(TEditorMedia& Media)
{
    return {Media.Image("minicells.image"), Media.Image("miniglow.image"),  Media.Image("minireflex.image"),
            Media.Image("miniblink.image"), Media.Image("miniitems.image"), Media.Image("hieroglyph.image")};
}

} // namespace

TMinimapDrawing::TMinimapDrawing(const TGameMinimap& Shown, TEditorMedia& Media, TRandom& Random)
    : Images(LoadEditorImages(Media)), Map(Shown), OriginImage(Media.Image("MapOrigins.image")), Shimmer(Random)
{}

void TMinimapDrawing::ProcessTick()
{
    FollowMapSize();
    Shimmer.Glints.Update(Map.Cells);
}

void TMinimapDrawing::Draw(TCanvas& Canvas, const THexView& View, int FrameCounter)
{
    FollowMapSize();
    const TMinimapPainter Painter(Canvas, Images, View, Map.Cells, Shimmer, FrameCounter, [this](TPoint Pos) {
        return TCellLight{Map.RegionColor(Pos), Map.RegionLightColor(Pos)};
    });
    const auto DrawMark = [&](const TShownMiniCell& Shown, const TBox& Box, float Strength, Blend Mode) {
        const float Opacity = Painter.Pulse(Shown.Pos, StartMarkSpeed) * 0.4f + 0.6f;
        Canvas.Draw(OriginImage, StartMarkFrame, Box.Moved(Shown.Screen), Faded(White, Opacity * Strength), Mode);
    };

    Painter.DrawEmptyCells();
    Painter.DrawGlows();
    Painter.DrawCells([&](const TShownMiniCell& Shown) { DrawMark(Shown, MarkOnCell, 1, Blend::Normal); });
    Painter.DrawItems([&](const TShownMiniCell& Shown) {
        DrawMark(Shown, MarkShadowOnItem, 0.5f, Blend::Shadow);
        DrawMark(Shown, MarkOnItem, 1, Blend::Normal);
    });
}

void TMinimapDrawing::FollowMapSize()
{
    if (Shimmer.Decorations.Size() != GridSize())
        Shimmer.Reset(GridSize());
}

} // namespace Plotwright
