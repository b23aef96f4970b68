#include "Game/Core/Combat/Board/OriginLook.h"

#include "Game/Core/Combat/Board/CellLook.h"
#include "Game/Core/Rules/Combat.h"
#include "Painting/BoardBoxes.h"
#include "Painting/BoardImages.h"

namespace Game {

namespace {

constexpr float PlateMargin = 8;
constexpr float PlateHeight = 19;
constexpr float PlateOpacity = 0.72f;

/// Without this dark ground the pale digits are lost in a helmet or in a white territory.
void DrawScorePlate(TEngine& Engine, TVec2 Centre, TVec2 Size, float Opacity)
{
    Engine.Canvas.Draw(Engine.Images.Crystals, CrystalFrame::Blank, TQuad::Around(Centre, Size),
                       Faded(White, PlateOpacity * Opacity), Blend::Shadow);
}

} // namespace

std::optional<TBox> FindMarker(const TGamePlayer& Player, const THexView& View)
{
    if (!Player.Active || Player.Origin == NoPoint)
        return std::nullopt;
    return MarkerBox(View.CellToScreen(Player.Origin));
}

TColor OriginTint(const TCombat& Combat, const TGamePlayer& Player, int Whiten)
{
    const TBoardCell* Origin = Combat.Map.GetPresentCell(Player.Origin);
    return Origin ? MixColors(BlendedColor(*Origin), White, Whiten) : White;
}

void DrawMarkerPortrait(TEngine& Engine, const TCombat& Combat, const TGamePlayer& Player, const TBox& Box,
                        TPortraitPart Part, float Opacity)
{
    const TWizard* Wizard = Combat.WizardOf(Player);
    if (!Wizard)
        return;
    const TImage& Sheet = Engine.Images.HexPeople;
    const int Portrait = MarkerFrame::FirstPortrait + Wizard->Icon;
    if (Part == TPortraitPart::Shadow) {
        Engine.Canvas.Draw(Sheet, Portrait, ShadowBox(Box), Faded(White, Opacity / 2), Blend::Shadow);
        return;
    }
    Engine.Canvas.Draw(Sheet, Portrait, Box, Faded(White, Opacity));
    Engine.Canvas.Draw(Sheet, MarkerFrame::Glass, Box, Faded(White, Opacity));
}

void DrawTeamScore(TEngine& Engine, const TCombat& Combat, const TGamePlayer& Player, TVec2 Centre, float Opacity,
                   float Scale)
{
    const float Pulse = SlotPulse(Engine.Frame.FrameCounter, Player.Slot) * 0.5f + 0.5f;
    const std::string Score = std::to_string(Combat.Players.GetTeamScore(Player.Slot));
    const TFont& Font = Engine.Fonts.ErasBk15;
    DrawScorePlate(Engine, Centre, TVec2(Font.Width(Score) + PlateMargin, PlateHeight) * Scale, Opacity);
    Font.DrawCentred(Engine.Canvas, Score, Centre, {OriginTint(Combat, Player, 96), White}, Opacity * Pulse, Scale);
}

} // namespace Game
