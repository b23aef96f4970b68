#include "Game/Campaign/World/PlayerItemScripts.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

TItemIcon::TItemIcon(TEngine& OwnEngine, const TScenarioCell& Cell, const TRegions& Regions)
    : TPlayerItemMenuIcon(OwnEngine), Item(Cell.Item), Region(Cell.Region), Emblem(Engine.Random(8))
{
    if (const TRegion* Found = Regions.GetRegion(Region))
        Color = MixColors(Found->Color, White, 96);
}

void TItemIcon::Render(int Pass)
{
    const float Size = EasedAlpha() * 40;
    if (Size <= 0)
        return;

    switch (Pass) {
    case BackdropPass: DrawRoundShadow(Engine, Position, Size, EasedAlpha()); break;
    case DiscPass: DrawHalo(Engine, Position, Size, Color, EasedAlpha()); break;
    case PicturePass: DrawPicture(); break;
    }
}

void TItemIcon::DrawPicture()
{
    const float Scale = EasedAlpha();
    const float Opacity = EaseInOut(Scale);
    if (Item != NoItem) {
        DrawShadowed(Engine, Engine.Images.MiniItems, MiniItemFrame::FirstItem + Item,
                     TBox::Around(Position, TVec2(40, 44) * Scale), Opacity);
        return;
    }

    // Dark on light, so that the emblem looks stamped into the disc.
    const TBox Box(Position - TVec2(27, 30) * Scale, TVec2(54, 61) * Scale);
    Engine.Canvas.Draw(Engine.Images.TeamIcons, Emblem, DropShadowBox(Box), Faded(White, Opacity / 2));
    DrawShadow(Engine, Engine.Images.TeamIcons, Emblem, Box, Opacity / 2);
}

} // namespace Game
