#include "Game/Campaign/Backgrounds/Star.h"

#include "Game/Campaign/Backgrounds/Space.h"

namespace Game {

void TStar::Reseed(TRandom& Random)
{
    Look.Color = RandomStarColor(Random);
    SizeFactor = RandomHalfGaussInv(Random) + 0.5f;
}

void TStar::Draw(TEngine& Engine, glm::vec3 InView, const TStarLook& ShownAs, float Light, float Opacity,
                 Blend Mode) const
{
    static constexpr TRect Sprites[] = {{96, 0, 32, 32}, {64, 0, 32, 32}};

    // The stars are seen with a field of view of 90 degrees from top to bottom.
    const TVec2 Centre = Engine.Frame.Centre();
    const TVec2 Place = Project(InView, Centre, Centre.Y);
    const float Size = (8 * Light + 4) * SizeFactor;
    if (std::abs(Place.X - Centre.X) < Centre.X + Size && std::abs(Place.Y - Centre.Y) < Centre.Y + Size)
        Engine.Canvas.DrawPart(Engine.Images.Particles, Sprites[ShownAs.SpriteKind], TQuad::Around(Place, Size),
                               Faded(ShownAs.Color, EaseIn(Light) * Opacity), Mode);
}

TColor RandomStarColor(TRandom& Random)
{
    static constexpr TColor Colors[] = {0xFFFFFFFF, 0xFFB48EFF, 0xFF9ED5FF, 0xFFB3B1E3};
    return Random.Pick(Colors);
}

} // namespace Game
