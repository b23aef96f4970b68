#pragma once

#include "Framework/Canvas.h"
#include "Game/Campaign/Backgrounds/FluxMesh.h"

#include <glm/mat4x4.hpp>

namespace Game {

/// Turns meshes into flat quads for the canvas. For each picture: `Clear`, `AddMesh`, `Transform`,
/// `Render`. Its buffers are kept, so that after the first frame nothing is allocated.
class TFluxScene {
public:
    void Clear();

    /// The image must last until `Render`.
    void AddMesh(const TFluxMesh& Mesh, const glm::mat4& World, const TImage& Image);

    /// Moves everything into the eye's space and drops the faces that reach behind the eye.
    void Transform(const glm::mat4& View);

    /// Draws the nearest faces first.
    void Render(TCanvas& Canvas, TVec2 ScreenSize, TColor Color, Blend Mode);

private:
    struct TSceneFace {
        TFluxFace Corners;
        glm::vec3 Center;
        const TImage* Image;
    };

    std::vector<glm::vec3> Vertices;
    std::vector<TVec2> TextureCoordinates;
    std::vector<TSceneFace> Faces;
};

} // namespace Game
