#include "Game/Core/Combat/Board/PlayerOriginArrows.h"

#include "Game/Core/Combat/Board/OriginLook.h"
#include "Game/Core/Rules/Combat.h"
#include "Painting/BoardBoxes.h"

namespace Game {

namespace {

constexpr TPoint EdgeDistance{40, 40};
constexpr int FadeStep = 8;
constexpr int PointerFrame = 0;
constexpr float PointerDistance = 30;
constexpr float PointerSide = 32;
constexpr TPoint BadgeOutline[] = {{5, 12}, {20, 3}, {21, 3}, {36, 12}, {36, 29}, {21, 38}, {20, 38}, {5, 29}};

} // namespace

TPlayerOriginArrows::TPlayerOriginArrows(TEngine& OwnEngine, const TCombat& OwnCombat, const TMapScroll& OwnScroll)
    : TGameScreen(OwnEngine, {ModeCombat}), Combat(OwnCombat), Scroll(OwnScroll)
{
    On(Events.EventProcess, Priority::Normal, &TPlayerOriginArrows::ProcessEvent);
    Always(Events.EventRender, Layer::OriginArrows, &TPlayerOriginArrows::RenderEvent);
}

void TPlayerOriginArrows::ProcessEvent()
{
    for (const TGamePlayer& Player : Combat.Players) {
        TArrow& Arrow = Arrows[Player.Slot];
        const std::optional<TBox> Marker = FindMarker(Player, Scroll.View());
        if (Marker)
            Aim(Arrow, Round(Marker->Centre()));
        Arrow.Alpha.Follow(Marker && !IsInSight(*Marker) && !IsHovered(Arrow), FadeStep, FadeStep);
    }
}

void TPlayerOriginArrows::RenderEvent()
{
    if (!IsActive()) {
        Arrows = {};
        return;
    }
    for (const TGamePlayer& Player : Combat.Players)
        if (!Arrows[Player.Slot].Alpha.IsZero() && Combat.WizardOf(Player))
            DrawArrow(Arrows[Player.Slot], Player);
}

void TPlayerOriginArrows::Aim(TArrow& Arrow, TPoint Target) const
{
    const TPoint Exit = RayExitPoint(Frame.ScreenSize / 2, Target, EdgeDistance, Frame.ScreenSize - EdgeDistance);
    if (Exit == NoPoint)
        return;
    Arrow.Position = Exit;
    Arrow.Angle = PointAngle(Exit, Target);
}

bool TPlayerOriginArrows::IsInSight(const TBox& Marker) const
{
    return !TRect::At(Round(Marker.TopLeft), MarkerPictureSize).Intersection(TRect::At({}, Frame.ScreenSize)).IsEmpty();
}

bool TPlayerOriginArrows::IsHovered(const TArrow& Arrow) const
{
    return !Frame.MouseInactive
           && PointInPolygon(Frame.CursorPos - (Arrow.Position - MarkerPictureSize / 2), BadgeOutline);
}

void TPlayerOriginArrows::DrawArrow(const TArrow& Arrow, const TGamePlayer& Player) const
{
    const float Opacity = Arrow.Alpha.Fraction();
    const float Scale = Arrow.Alpha.Eased();
    const TColor Tint = Faded(OriginTint(Combat, Player, 128), Opacity);

    const TBox Badge = TBox::Around(Arrow.Position, TVec2(MarkerPictureSize) * Scale);
    Canvas.Draw(Engine.Images.HexPeople, MarkerFrame::Base, Badge, Tint);
    for (const TPortraitPart Part : {TPortraitPart::Shadow, TPortraitPart::Face})
        DrawMarkerPortrait(Engine, Combat, Player, Badge, Part, Opacity);
    Canvas.Draw(Engine.Images.HexPeople, MarkerFrame::Rim, Badge, Faded(White, Opacity), Blend::Shadow);

    const TPoint PointerCentre = Arrow.Position + Round(Polar(Arrow.Angle, PointerDistance));
    Canvas.Draw(Engine.Images.MiscIcons, PointerFrame,
                TQuad::Around(PointerCentre, PointerSide * Scale).Rotated(-Arrow.Angle), Tint);

    const TPoint ScoreCentre = Arrow.Position - TPoint{1, Arrow.Alpha.Value * 8 / TLevel::Full};
    DrawTeamScore(Engine, Combat, Player, ScoreCentre, EaseIn(Opacity), Scale);
}

} // namespace Game
