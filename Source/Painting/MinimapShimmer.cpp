#include "Painting/MinimapShimmer.h"

#include "Painting/MinimapImages.h"

void TMinimapShimmer::Reset(TPoint GridSize)
{
    Decorations = TGrid<TCellDecoration>(GridSize);
    for (TCellDecoration& Decoration : Decorations)
        Decoration = RandomDecoration();
    Glints.ResetAll(GridSize);
}

void TMinimapShimmer::Displace(const TDisplacement& Displacement)
{
    if (Displacement.NewSize != Decorations.Size())
        Glints.ResetAll(Displacement.NewSize);
    Decorations = Displacement.Apply(Decorations, [this](TPoint) { return RandomDecoration(); });
}

TCellDecoration TMinimapShimmer::RandomDecoration()
{
    return {Random(HieroglyphCount), Random()};
}
