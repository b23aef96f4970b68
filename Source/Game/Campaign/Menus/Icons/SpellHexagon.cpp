#include "Game/Campaign/Menus/Icons/SpellHexagon.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

void TSpellHexagon::DrawPicture(int Pass)
{
    const TBox Box = BoxAt({20, 20}, {40, 40});
    if (Pass == UpperPicturePass)
        Engine.Canvas.Draw(Engine.Images.SpellIcons, Picture, Box, Faded(White, Opacity()));
    else if (Shadowed)
        DrawShadow(Engine, Engine.Images.SpellIcons, Picture, DropShadowBox(Box), Opacity() / 2);
}

} // namespace Game
