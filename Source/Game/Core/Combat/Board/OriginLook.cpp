#include "Game/Core/Combat/Board/OriginLook.h"

#include "Game/Core/Combat/Board/CellLook.h"
#include "Game/Core/Rules/Combat.h"
#include "Painting/BoardBoxes.h"

namespace Game {

std::optional<TBox> FindMarker(const TCombat& Combat, const TGamePlayer& Player, const THexView& View)
{
    if (!Player.Active || !Combat.Map.IsPresent(Player.Origin))
        return std::nullopt;
    return MarkerBox(View.CellToScreen(Player.Origin));
}

TColor OriginTint(const TCombat& Combat, const TGamePlayer& Player, int Whiten)
{
    const TBoardCell* Origin = Combat.Map.GetPresentCell(Player.Origin);
    return Origin ? MixColors(BlendedColor(*Origin), White, Whiten) : White;
}

void DrawMarkerPortrait(TEngine& Engine, const TCombat& Combat, const TGamePlayer& Player, const TBox& Box,
                        float Opacity)
{
    const TWizard* Wizard = Combat.WizardOf(Player);
    if (!Wizard)
        return;
    const TImage& Sheet = Engine.Images.HexPeople;
    const int Portrait = MarkerFrame::FirstPortrait + Wizard->Icon;
    Engine.Canvas.Draw(Sheet, Portrait, ShadowBox(Box), Faded(White, Opacity / 2), Blend::Shadow);
    Engine.Canvas.Draw(Sheet, Portrait, Box, Faded(White, Opacity));
    Engine.Canvas.Draw(Sheet, MarkerFrame::Glass, Box, Faded(White, Opacity));
}

void DrawTeamScore(TEngine& Engine, const TCombat& Combat, const TGamePlayer& Player, TVec2 Centre, float Opacity,
                   float Scale)
{
    const float Pulse = SlotPulse(Engine.Frame.FrameCounter, Player.Slot) * 0.5f + 0.5f;
    Engine.Fonts.ErasBk15.DrawCentred(Engine.Canvas, std::to_string(Combat.Players.GetTeamScore(Player.Slot)), Centre,
                                      {OriginTint(Combat, Player, 96), White}, Opacity * Pulse, Scale);
}

} // namespace Game
