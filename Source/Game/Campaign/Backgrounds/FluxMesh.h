#pragma once

#include "Base/Point.h"

#include <array>
#include <glm/vec3.hpp>
#include <vector>

namespace Game {

/// The indexes of a quad's four vertices, going round it. Each vertex has its own texture coordinate.
using TFluxFace = std::array<int, 4>;

/// A surface of textured quads. Nothing lights or culls it, so it has no normals.
struct TFluxMesh {
    std::vector<glm::vec3> Vertices;
    std::vector<TVec2> TextureCoordinates;
    std::vector<TFluxFace> Faces;

    /// Decide the order in which the faces are drawn.
    std::vector<glm::vec3> FaceCenters;

    void AddVertex(glm::vec3 Position, TVec2 TextureCoordinate);
    void AddQuad(int A, int B, int C, int D) { Faces.push_back({A, B, C, D}); }
    void ComputeFaceCenters();
};

/// With both exponents 1 it is a sphere of radius 0.5; smaller ones make it boxier, larger ones pinch it.
TFluxMesh BuildSuperEllipsoid(int Segments, float LatitudeExponent, float LongitudeExponent);

} // namespace Game
