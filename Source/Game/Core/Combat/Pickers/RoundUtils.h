#pragma once

#include "Base/Point.h"

// Distances run along the outline of a rounded rectangle, clockwise from the middle of its top edge.

namespace Game {

struct TRoundRect {
    TVec2 Size;
    float Radius = 0;
};

/// The middles of the four edges and of the four corners between them.
inline constexpr int RoundRectAnchorCount = 8;

float RoundRectPerimeter(const TRoundRect& Rect);

/// Anchor 0 is the middle of the top edge, 1 the top right corner, and so on; any index wraps around.
float RoundRectAnchorOffset(int Index, const TRoundRect& Rect);

/// Seen from the rectangle's top left; any distance wraps around.
TVec2 RoundRectPointAt(float Distance, const TRoundRect& Rect);

} // namespace Game
