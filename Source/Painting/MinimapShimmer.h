#pragma once

#include "Painting/MinimapReflection.h"
#include "Shared/Hex/Displacement.h"

/// What tells one cell of a world map from the next, for the eye only.
struct TCellDecoration {
    int Pattern = 0; ///< Of its glyph.
    float Phase = 0; ///< Of its pulsing, in 0..1.
};

/// The decorations and glints of a world map, kept beside its cells because no rule depends on them.
/// `Reset` it whenever the map is replaced.
class TMinimapShimmer {
public:
    explicit TMinimapShimmer(TRandom& Chance) : Glints(Chance), Random(Chance) {}

    TGrid<TCellDecoration> Decorations;
    TMinimapReflection Glints;

    void Reset(TPoint GridSize);

    /// Keeps each decoration with its cell when the cells are moved.
    void Displace(const TDisplacement& Displacement);

private:
    TCellDecoration RandomDecoration();

    TRandom& Random;
};
