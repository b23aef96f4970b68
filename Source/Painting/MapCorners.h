#pragma once

#include "Painting/BoardPainter.h"

#include <array>

/// The rim: dark crystals that fill the view around a board, fading with distance, and its solid walls.
class TMapCorners {
public:
    explicit TMapCorners(TRandom& Random);

    void Draw(const TBoardPainter& Painter) const;

private:
    /// The same value in [0, 1) for a position in every frame.
    float GrainAt(TPoint Pos) const;

    std::array<float, 1024> Grains;
};
