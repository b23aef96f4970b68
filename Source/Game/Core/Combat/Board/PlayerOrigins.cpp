#include "Game/Core/Combat/Board/PlayerOrigins.h"

#include "Game/Core/Combat/Board/OriginLook.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

namespace {

/// From the marker's top left corner to the middle of the score.
constexpr TVec2 ScoreOffset{20, 13};

} // namespace

TPlayerOrigins::TPlayerOrigins(TEngine& OwnEngine, const TCombat& OwnCombat, const TMapScroll& OwnScroll)
    : TGameScreen(OwnEngine, {ModeCombat}), Combat(OwnCombat), Scroll(OwnScroll)
{
    On(Events.EventRender, Layer::OriginMarkers, &TPlayerOrigins::RenderEvent);
}

void TPlayerOrigins::ForEachMarker(auto Draw) const
{
    for (const TGamePlayer& Player : Combat.Players)
        if (const std::optional<TBox> Box = FindMarker(Player, Scroll.View());
            Box && Combat.Map.IsPresent(Player.Origin))
            Draw(Player, *Box);
}

void TPlayerOrigins::RenderEvent()
{
    // Layer by layer, because the markers of neighbouring origins overlap.
    ForEachMarker([this](const TGamePlayer& Player, const TBox& Box) {
        Canvas.Draw(Engine.Images.HexPeople, MarkerFrame::Base, Box, OriginTint(Combat, Player, 64));
    });
    ForEachMarker([this](const TGamePlayer& Player, const TBox& Box) {
        DrawMarkerPortrait(Engine, Combat, Player, Box, TPortraitPart::Shadow);
    });
    ForEachMarker([this](const TGamePlayer& Player, const TBox& Box) {
        DrawMarkerPortrait(Engine, Combat, Player, Box, TPortraitPart::Face);
        Canvas.Draw(Engine.Images.HexPeople, MarkerFrame::Rim, Box);
    });
    ForEachMarker([this](const TGamePlayer& Player, const TBox& Box) {
        DrawTeamScore(Engine, Combat, Player, Box.TopLeft + ScoreOffset);
    });
}

} // namespace Game
