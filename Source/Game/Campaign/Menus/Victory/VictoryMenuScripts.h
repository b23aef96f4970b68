#pragma once

#include "Game/Campaign/Menus/Icons/PlayerHexagons.h"
#include "Game/Campaign/Menus/Victory/Favorites.h"
#include "Game/Core/Engine/Icons/TextIcon.h"

namespace Game {

/// A line of the statistics, which shimmers in its own time.
class TVictoryTextIcon : public TTextIcon {
public:
    using TTextIcon::TTextIcon;

private:
    float Opacity() const override;

    const float Phase = Engine.Random();
};

/// The colour that the winner moved in most, with its share of the moves and their number.
class TFavColorIcon : public THexButton {
public:
    TFavColorIcon(TEngine& OwnEngine, const TFavorite& OwnFavorite);

private:
    void DrawPicture(int Pass) override;

    const TFavorite Favorite;
};

/// A menu button that can ask for a screenshot once it has faded out of the picture.
class TVictoryButtonIcon : public TMenuHexButton {
public:
    TVictoryButtonIcon(TEngine& OwnEngine, TMenuSymbol OwnKind) : TMenuHexButton(OwnEngine, OwnKind)
    {
        Look.Chimes = false;
    }

    bool ScreenshotPending = false;

private:
    void Animate() override;
};

} // namespace Game
