#pragma once

#include "Base/Point.h"

#include <glm/ext/matrix_transform.hpp>

// The backgrounds' space is left-handed: x to the right, y up and z away from the viewer.
// Matrices apply from right to left.

namespace Game {

inline constexpr glm::mat4 Identity(1);

/// The world map's sky turns slowly about all three axes.
inline glm::mat4 SkyRotation(int Ticks)
{
    return glm::rotate(Identity, 0.000197565f * Ticks, {0, 1, 0})
           * glm::rotate(Identity, 0.000256665f * Ticks, {1, 0, 0})
           * glm::rotate(Identity, 0.00015f * Ticks, {0, 0, 1});
}

/// Lays an upright plane back, as the menus' waves and stars lie.
inline glm::mat4 Tilt()
{
    return glm::rotate(Identity, Pi / 5, {1, 0, 0});
}

/// The view of an eye that looks at the origin from that far in front of it.
inline glm::mat4 ViewFrom(float Distance)
{
    return glm::translate(Identity, {0, 0, Distance});
}

inline glm::vec3 Transformed(const glm::mat4& Matrix, glm::vec3 Point)
{
    return Matrix * glm::vec4(Point, 1);
}

/// Where a point in front of the eye appears, when one unit at depth 1 is `Zoom` pixels.
inline TVec2 Project(glm::vec3 Point, TVec2 ScreenCentre, float Zoom)
{
    return ScreenCentre + TVec2(Point.x, -Point.y) * (Zoom / Point.z);
}

} // namespace Game
