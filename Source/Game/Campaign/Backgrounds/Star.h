#pragma once

#include "Game/Core/Engine/Engine.h"

#include <glm/vec3.hpp>

namespace Game {

struct TStarLook {
    TColor Color = White;
    int SpriteKind = 0;
};

/// What the stars of all three starfields have in common.
struct TStar {
    /// Gives it a new colour and size.
    void Reseed(TRandom& Random);

    /// `InView` is its place as the eye sees it, `Light` its brightness 0..1 at this moment.
    void Draw(TEngine& Engine, glm::vec3 InView, const TStarLook& ShownAs, float Light, float Opacity,
              Blend Mode) const;

    glm::vec3 Position{};
    TStarLook Look;
    float SizeFactor = 1;
    float Brightness = 0;
};

TColor RandomStarColor(TRandom& Random);

} // namespace Game
