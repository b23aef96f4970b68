#include "Game/Campaign/Backgrounds/FluxMesh.h"

namespace Game {

namespace {

float SignedPower(float Value, float Exponent)
{
    return std::copysign(std::pow(std::abs(Value), Exponent), Value);
}

} // namespace

void TFluxMesh::AddVertex(glm::vec3 Position, TVec2 TextureCoordinate)
{
    Vertices.push_back(Position);
    TextureCoordinates.push_back(TextureCoordinate);
}

void TFluxMesh::ComputeFaceCenters()
{
    FaceCenters.clear();
    for (const auto& [A, B, C, D] : Faces)
        FaceCenters.push_back((Vertices[A] + Vertices[B] + Vertices[C] + Vertices[D]) / 4.0f);
}

TFluxMesh BuildSuperEllipsoid(int Segments, float LatitudeExponent, float LongitudeExponent)
{
    const int Bands = Segments / 2;
    const int Columns = Segments + 1;
    TFluxMesh Mesh;
    for (int Ring = 0; Ring <= Bands; ++Ring) {
        const float Latitude = -Pi / 2 + Ring * Pi / Bands;
        const float Radius = SignedPower(std::cos(Latitude), LatitudeExponent);
        for (int Column = 0; Column < Columns; ++Column) {
            const float Longitude = -Pi + Column * 2 * Pi / Segments;
            const glm::vec3 Position(Radius * SignedPower(std::cos(Longitude), LongitudeExponent),
                                     SignedPower(std::sin(Latitude), LatitudeExponent),
                                     Radius * SignedPower(std::sin(Longitude), LongitudeExponent));
            Mesh.AddVertex(Position / 2.0f, {Ratio(Column, Segments), 1 - Ratio(Ring, Bands + 1)});
        }
    }

    for (int Ring = 0; Ring < Bands; ++Ring) {
        const int Below = Ring * Columns;
        const int Above = Below + Columns;
        for (int Column = 0; Column < Columns; ++Column) {
            const int Next = (Column + 1) % Columns;
            Mesh.AddQuad(Above + Next, Above + Column, Below + Column, Below + Next);
        }
    }
    Mesh.ComputeFaceCenters();
    return Mesh;
}

} // namespace Game
