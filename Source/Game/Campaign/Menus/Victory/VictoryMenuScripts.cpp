#include "Game/Campaign/Menus/Victory/VictoryMenuScripts.h"

#include <fmt/core.h>

namespace Game {

namespace {

constexpr TColor NoFavoriteColor = 0xFFE2DDD0;

} // namespace

float TVictoryTextIcon::Opacity() const
{
    return EasedAlpha() * (0.75f + 0.25f * EasePulse(Engine.Frame.FrameCounter * 0.009736f + Phase));
}

TFavColorIcon::TFavColorIcon(TEngine& OwnEngine, const TFavorite& OwnFavorite)
    : THexButton(OwnEngine, HexLookFor(TIconUse::Display,
                                       OwnFavorite.Index < 0 ? NoFavoriteColor : TerritoryColor(OwnFavorite.Index),
                                       OwnFavorite.Index)),
      Favorite(OwnFavorite)
{
    Look.HighlightPass = UpperPicturePass + 1;
}

void TFavColorIcon::DrawPicture(int Pass)
{
    if (Pass != UpperPicturePass)
        return;
    const TFont& Font = Engine.Fonts.ErasBk12;
    const TGradient Colors{MixColors(Look.Color, White, 224), MixColors(Look.Color, White, 96)};
    Font.DrawCentred(Engine.Canvas, fmt::format("{}%", Favorite.Percentage), Position + TVec2(1, -6), Colors, Opacity(),
                     EasedAlpha());
    Font.DrawCentred(Engine.Canvas, std::to_string(Favorite.Count), Position + TVec2(0, 11), Colors, Opacity(),
                     EasedAlpha());
}

void TVictoryButtonIcon::Animate()
{
    TMenuHexButton::Animate();
    if (IsDead() && ScreenshotPending)
        Engine.Frame.ScreenshotRequested = true;
}

} // namespace Game
