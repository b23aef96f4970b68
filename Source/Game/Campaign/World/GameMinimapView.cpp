#include "Game/Campaign/World/GameMinimapView.h"

namespace Game {

namespace {

/// Where a pawn is on its way between two cells; at rest both are its own.
struct TStride {
    TPoint From;
    TPoint To;
    float Fraction = 0;
};

TStride StrideOf(const TMiniPlayer& Player)
{
    if (!Player.IsStepping())
        return {Player.Cell, Player.Cell};
    return {Player.StepFrom, Player.StepTo, EaseInOut(Ratio(Player.StepProgress, FullStep))};
}

} // namespace

TGameMinimapView::TGameMinimapView(TEngine& OwnEngine, const TCampaign& OwnCampaign, const TMinimapScroll& OwnScroll)
    : TGameScreen(OwnEngine, {ModeWorldMap}), Campaign(OwnCampaign), Scroll(OwnScroll)
{
    On(Events.EventProcess, Priority::Normal, &TGameMinimapView::ProcessEvent);
    On(Events.EventRender, Layer::Map, &TGameMinimapView::RenderEvent);
}

void TGameMinimapView::ProcessEvent()
{
    FitShimmerToMap();
    Shimmer.Glints.Update(Map.Cells);
}

void TGameMinimapView::RenderEvent()
{
    FitShimmerToMap();
    const THexView View = Scroll.View();
    Frame.HoverCell = View.ScreenToCell(Frame.CursorPos, Map.Cells.Size());

    const TMinimapPainter Painter(Canvas, Engine.Images, View, Map.Cells, Shimmer, Frame.FrameCounter,
                                  [this](TPoint Pos) { return LightOf(Pos); });
    Painter.DrawGlows();
    DrawGlows();
    Painter.DrawCells();
    Painter.DrawItems();
    DrawPawns(Painter);
}

void TGameMinimapView::FitShimmerToMap()
{
    if (Shimmer.Decorations.Size() != Map.Cells.Size())
        Shimmer.Reset(Map.Cells.Size());
}

TCellLight TGameMinimapView::LightOf(TPoint Pos) const
{
    return {.Color = Map.RegionColor(Pos, true),
            .GlowColor = Map.RegionLightColor(Pos),
            .GlowStrength = Lerp(0.6f, 1.0f, Ratio(Map.Cells[Pos].MarkLevel, FullMarkLevel))};
}

void TGameMinimapView::DrawGlows()
{
    for (int Index = Campaign.Players.Count() - 1; Index >= 0; --Index) {
        const TMiniPlayer& Player = Campaign.Players[Index];
        if (!IsPlaced(Player))
            continue;
        const float Alpha = EasePulse((Frame.FrameCounter + Index * 13) * 0.0113f) * 0.2f + 0.4f;
        Canvas.Draw(Engine.Images.MiniGlow, 0, MiniItemGlowBox(GetScreenPos(Player)),
                    Faded(GetPawnLightColor(Player), Alpha));
    }
}

void TGameMinimapView::DrawPawns(const TMinimapPainter& Painter)
{
    for (const TMiniPlayer& Player : Campaign.Players | std::views::reverse) {
        if (!IsPlaced(Player))
            continue;
        const TPoint Position = GetScreenPos(Player);
        const TBox Box = MiniItemBox(Position);
        Canvas.Draw(Engine.Images.MiniItems, MiniItemFrame::Body, Box, GetPawnColor(Player));
        Canvas.Draw(Engine.Images.MiniPlayers, Campaign.WizardOf(Player)->Icon, Box);
        Canvas.Draw(Engine.Images.MiniItems, MiniItemFrame::Highlight, Box);

        if (Player.IsStepping()) {
            Painter.DrawPawnGlint(Position, Player.StepFrom, FullStep - Player.StepProgress);
            Painter.DrawPawnGlint(Position, Player.StepTo, Player.StepProgress);
        } else {
            Painter.DrawPawnGlint(Position, Player.Cell, FullStep);
        }
    }
}

TPoint TGameMinimapView::GetScreenPos(const TMiniPlayer& Player) const
{
    const auto [From, To, Fraction] = StrideOf(Player);
    const THexView View = Scroll.View();
    return Round(Lerp<TVec2>(View.CellToScreen(From), View.CellToScreen(To), Fraction));
}

TColor TGameMinimapView::GetPawnColor(const TMiniPlayer& Player) const
{
    const auto [From, To, Fraction] = StrideOf(Player);
    return LerpColors(Map.RegionColor(From), Map.RegionColor(To), Fraction);
}

TColor TGameMinimapView::GetPawnLightColor(const TMiniPlayer& Player) const
{
    const auto [From, To, Fraction] = StrideOf(Player);
    return LerpColors(Map.RegionLightColor(From), Map.RegionLightColor(To), Fraction);
}

} // namespace Game
