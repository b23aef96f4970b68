#include "Game/Campaign/Backgrounds/Waves.h"

#include "Game/Campaign/Backgrounds/BackgroundModes.h"
#include "Game/Campaign/Backgrounds/Space.h"

namespace Game {

namespace {

constexpr TWave MakeWave(double ScrollSpeed, float ColumnHeight, float RowHeight,
                         std::array<float, 4> Speeds = {0.01231f, 0.016542f, 0.01312f, 0.017315f})
{
    return {ScrollSpeed, {RowHeight, Speeds[0], Speeds[1], 1.741f}, {ColumnHeight, Speeds[2], Speeds[3], 1.5f}};
}

constexpr TWave Swell = MakeWave(0.0007431, 0.025f, 0.0225f);
constexpr TWave Calm = MakeWave(0.000654321, 0.01f, 0.015f);
constexpr TWave Choppy = MakeWave(0.0007431, 0.025f, 0.0225f, {0.017421f, 0.0284f, 0.01994f, 0.01112f});
constexpr TWave Drift = MakeWave(0.000654321, 0.0225f, 0.025f);

constexpr TWaveLayer LogoLayers[] = {
    {Swell, 0, &TGameImages::Lightning, 0x806A6591},
    {Choppy, 331, &TGameImages::Lightning, 0x806A6591, Blend::Additive, true},
    {Calm, 17731, &TGameImages::NoiseMap, 0x40000000},
};

constexpr TWaveLayer CloudLayers[] = {
    {Swell, 0, &TGameImages::NoiseMap, 0x406A6591},
    {Drift, 17731, &TGameImages::Noise, 0x406A6591},
};

/// A cloth is so many strips of so many quads. Each strip has its own two rows of vertices, so that
/// it can leave at the far end and come back at the near one.
constexpr int Divisions = 31;
constexpr int RowLength = Divisions + 1;

TFluxMesh BuildCloth()
{
    TFluxMesh Mesh;
    for (int Strip = 0; Strip < Divisions; ++Strip) {
        const int First = CountOf(Mesh.Vertices);
        for (const int Row : {Strip, Strip + 1})
            for (int Column = 0; Column < RowLength; ++Column) {
                const TVec2 Place = TVec2(Column, Row) / Divisions;
                Mesh.AddVertex({Place.X, Place.Y, 0}, Place);
            }
        for (int Corner = First; Corner < First + Divisions; ++Corner)
            Mesh.AddQuad(Corner, Corner + 1, Corner + RowLength + 1, Corner + RowLength);
    }
    Mesh.ComputeFaceCenters();
    return Mesh;
}

} // namespace

TWaveBackground::TWaveBackground(TEngine& OwnEngine, std::initializer_list<TGameMode> Modes,
                                 std::span<const TWaveLayer> OwnLayers)
    : TGameScreen(OwnEngine, Modes), Layers(OwnLayers), Cloth(BuildCloth())
{
    if (!Engine.Settings.LowQuality)
        On(Events.EventRender, Layer::Waves, &TWaveBackground::RenderEvent);
}

void TWaveBackground::RenderEvent()
{
    const glm::mat4 Spread = glm::translate(glm::scale(Identity, glm::vec3(2300)), {-0.5f, -0.18f, 0});
    for (const TWaveLayer& Sheet : Layers) {
        ApplyWave(Sheet.Wave, Frame.FrameCounter + Sheet.TimeOffset);
        Scene.Clear();
        Scene.AddMesh(Cloth, glm::rotate(Tilt(), Sheet.Reversed ? Pi : 0, {0, 1, 0}) * Spread,
                      Engine.Images.*Sheet.Image);
        Scene.Transform(ViewFrom(500));
        Scene.Render(Canvas, Frame.ScreenSize, Sheet.Color, Sheet.Mode);
    }
}

void TWaveBackground::ApplyWave(const TWave& Wave, int Ticks)
{
    std::array<float, RowLength> ColumnHeights;
    for (int Column = 0; Column < RowLength; ++Column)
        ColumnHeights[Column] = Wave.Columns.At(2 * Pi * Column / Divisions, Ticks);

    auto Vertex = Cloth.Vertices.begin();
    for (int Strip = 0; Strip < Divisions; ++Strip) {
        const auto Near = static_cast<float>(std::fmod(Ratio(Strip, Divisions) + Wave.ScrollSpeed * Ticks, 1));
        for (const float Y : {Near, Near + 1.0f / Divisions}) {
            const float RowHeight = Wave.Rows.At(1.5f * Pi * Y, Ticks);
            for (const float ColumnHeight : ColumnHeights) {
                *Vertex = {Vertex->x, Y, ColumnHeight + RowHeight};
                ++Vertex;
            }
        }
    }
}

TLogoPlasma::TLogoPlasma(TEngine& OwnEngine) : TWaveBackground(OwnEngine, {ModeLogo}, LogoLayers) {}

TMenuClouds::TMenuClouds(TEngine& OwnEngine) : TWaveBackground(OwnEngine, MenuModes, CloudLayers) {}

} // namespace Game
