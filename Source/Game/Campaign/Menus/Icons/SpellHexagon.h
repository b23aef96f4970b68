#pragma once

#include "Game/Campaign/Menus/Icons/PlayerHexagons.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

/// A spell's medallion on a hexagon.
class TSpellHexagon : public THexButton {
public:
    TSpellHexagon(TEngine& OwnEngine, int Spell, int OwnPicture, TColor Color, bool OwnShadowed)
        : THexButton(OwnEngine, HexLookFor(TIconUse::Display, Color, Spell)), Picture(OwnPicture), Shadowed(OwnShadowed)
    {
        Look.HighlightPass = UpperPicturePass + 1;
    }

private:
    void DrawPicture(int Pass) override;

    const int Picture;
    const bool Shadowed;
};

} // namespace Game
