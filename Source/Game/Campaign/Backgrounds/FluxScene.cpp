#include "Game/Campaign/Backgrounds/FluxScene.h"

#include "Game/Campaign/Backgrounds/Space.h"

namespace Game {

namespace {

constexpr float NearestDepth = 1;

/// The cotangent of half the field of view, which is about 58 degrees from top to bottom.
constexpr float FocalLength = 1.79259f;

} // namespace

void TFluxScene::Clear()
{
    Vertices.clear();
    TextureCoordinates.clear();
    Faces.clear();
}

void TFluxScene::AddMesh(const TFluxMesh& Mesh, const glm::mat4& World, const TImage& Image)
{
    const int First = CountOf(Vertices);
    for (const glm::vec3 Vertex : Mesh.Vertices)
        Vertices.push_back(Transformed(World, Vertex));
    TextureCoordinates.insert(TextureCoordinates.end(), Mesh.TextureCoordinates.begin(), Mesh.TextureCoordinates.end());

    for (int Index = 0; const auto& [A, B, C, D] : Mesh.Faces)
        Faces.push_back(
            {{First + A, First + B, First + C, First + D}, Transformed(World, Mesh.FaceCenters[Index++]), &Image});
}

void TFluxScene::Transform(const glm::mat4& View)
{
    for (glm::vec3& Vertex : Vertices)
        Vertex = Transformed(View, Vertex);
    for (TSceneFace& Face : Faces)
        Face.Center = Transformed(View, Face.Center);
    std::erase_if(Faces, [this](const TSceneFace& Face) {
        return std::ranges::any_of(Face.Corners, [this](int Corner) { return Vertices[Corner].z <= NearestDepth; });
    });
}

void TFluxScene::Render(TCanvas& Canvas, TVec2 ScreenSize, TColor Color, Blend Mode)
{
    std::ranges::sort(Faces, {}, [](const TSceneFace& Face) { return Face.Center.z; });
    const TVec2 Centre = ScreenSize / 2;
    for (const TSceneFace& Face : Faces) {
        TQuad Source;
        TQuad Target;
        for (int Corner = 0; Corner < CountOf(Face.Corners); ++Corner) {
            Source.Corners[Corner] = TextureCoordinates[Face.Corners[Corner]];
            Target.Corners[Corner] = Project(Vertices[Face.Corners[Corner]], Centre, FocalLength * Centre.Y);
        }
        Canvas.DrawMapped(*Face.Image, Source, Target, Color, Mode);
    }
}

} // namespace Game
