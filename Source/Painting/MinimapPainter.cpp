#include "Painting/MinimapPainter.h"

#include "Base/GameMath.h"

namespace {

constexpr float GlowSpeed = 0.0113f;
constexpr float GlyphSpeed = 0.0047331f;
constexpr float ItemSpeed = 0.009337f;

constexpr int EmptyCellAlpha = 128;
constexpr int GlyphWhiteness = 160;

constexpr int ReflectionFrames = 20;
constexpr int ReflectionAlpha = 24;
constexpr int BlinkFrames = 10;
constexpr int BlinkAlpha = 64;

constexpr TBox CellGlowBox{-20, -23, 80, 93};

} // namespace

void TMinimapPainter::DrawEmptyCells() const
{
    for (const auto& [Pos, Screen, Cell, Light] : Shown)
        if (!Cell.Present)
            Canvas.Draw(Images.MiniCells, MiniCellFrame::Empty, MiniCellBox(Screen), WithAlpha(White, EmptyCellAlpha));
}

void TMinimapPainter::DrawGlows() const
{
    for (const auto& [Pos, Screen, Cell, Light] : Shown) {
        if (!Cell.Present)
            continue;
        const bool HasItem = Cell.Item != NoItem;
        const float Opacity = (Pulse(Pos, GlowSpeed) * 0.2f + 0.4f) * Light.GlowStrength + (HasItem ? 0.1f : 0);
        Canvas.Draw(Images.MiniGlow, 0, HasItem ? MiniItemGlowBox(Screen) : CellGlowBox.Moved(Screen),
                    Faded(Light.GlowColor, Opacity));
    }
}

void TMinimapPainter::DrawCells(const TOverlay& DrawStartMark) const
{
    const auto ShowsMark = [&](const TShownMiniCell& Plain) { return DrawStartMark && Plain.Cell.StartMark; };

    ForEachPlainCell([&](const TShownMiniCell& Plain) {
        Canvas.Draw(Images.MiniCells, MiniCellFrame::Base, MiniCellBox(Plain.Screen), Plain.Light.Color);
    });
    ForEachPlainCell([&](const TShownMiniCell& Plain) {
        if (!ShowsMark(Plain))
            DrawGlyph(Plain);
    });
    ForEachPlainCell([&](const TShownMiniCell& Plain) {
        if (ShowsMark(Plain))
            DrawStartMark(Plain);
    });
    ForEachPlainCell(
        [&](const TShownMiniCell& Plain) { DrawReflection(Plain.Pos, MiniCellBox(Plain.Screen), ReflectionAlpha); });
    ForEachPlainCell([&](const TShownMiniCell& Plain) { DrawBlink(Plain.Pos, MiniCellBox(Plain.Screen), BlinkAlpha); });
    ForEachPlainCell([&](const TShownMiniCell& Plain) {
        Canvas.Draw(Images.MiniCells, MiniCellFrame::Rim, MiniCellBox(Plain.Screen));
    });
}

void TMinimapPainter::DrawItems(const TOverlay& DrawStartMark) const
{
    for (const TShownMiniCell& Each : Shown) {
        if (!Each.Cell.Present || Each.Cell.Item == NoItem)
            continue;
        const TBox Box = MiniItemBox(Each.Screen);
        Canvas.Draw(Images.MiniItems, MiniItemFrame::Body, Box, Each.Light.Color);
        Canvas.Draw(Images.MiniItems, MiniItemFrame::FirstItem + Each.Cell.Item, Box,
                    Faded(White, Pulse(Each.Pos, ItemSpeed) * 0.4f + 0.6f));
        Canvas.Draw(Images.MiniItems, MiniItemFrame::Highlight, Box);
        if (DrawStartMark && Each.Cell.StartMark)
            DrawStartMark(Each);
        DrawReflection(Each.Pos, Box, ReflectionAlpha);
        DrawBlink(Each.Pos, Box, BlinkAlpha);
    }
}

void TMinimapPainter::DrawPawnGlint(TVec2 PawnPos, TPoint Cell, int Alpha) const
{
    DrawReflection(Cell, MiniItemBox(PawnPos), Alpha / 10);
    DrawBlink(Cell, MiniItemBox(PawnPos), Alpha / 4);
}

float TMinimapPainter::Pulse(TPoint Pos, float Speed) const
{
    return EasePulse(static_cast<float>(FrameCounter) * Speed + Shimmer.Decorations[Pos].Phase);
}

TCellRange TMinimapPainter::RangeOfGlows(const THexView& View)
{
    // The glow of a cell just out of sight still reaches into the view.
    constexpr TPoint Reach{2, 2};
    const TCellRange Visible = View.VisibleCellRange();
    return {Visible.First - Reach, Visible.Last + Reach};
}

void TMinimapPainter::ForEachPlainCell(const TOverlay& Draw) const
{
    for (const TShownMiniCell& Each : Shown)
        if (Each.Cell.Present && Each.Cell.Item == NoItem)
            Draw(Each);
}

void TMinimapPainter::DrawGlyph(const TShownMiniCell& Plain) const
{
    const TColor Color = MixColors(Plain.Light.Color, White, GlyphWhiteness);
    Canvas.Draw(Images.Hieroglyph, Shimmer.Decorations[Plain.Pos].Pattern, MiniCellBox(Plain.Screen),
                Faded(Color, Pulse(Plain.Pos, GlyphSpeed) * 0.4f + 0.5f));
}

void TMinimapPainter::DrawReflection(TPoint Pos, const TBox& Box, int Alpha) const
{
    const TGlint* Glint = Shimmer.Glints.VisibleGlint(Pos);
    if (Glint && !Glint->IsQuick)
        Canvas.Draw(Images.MiniReflex, Glint->Frame(ReflectionFrames), Box, WithAlpha(White, Alpha), Blend::Additive);
}

void TMinimapPainter::DrawBlink(TPoint Pos, const TBox& Box, int Alpha) const
{
    const TGlint* Glint = Shimmer.Glints.VisibleGlint(Pos);
    if (Glint && Glint->IsQuick)
        Canvas.Draw(Images.MiniBlink, Glint->Frame(BlinkFrames), Box, WithAlpha(White, Alpha), Blend::Additive);
}
