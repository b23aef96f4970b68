#include "Game/Campaign/Backgrounds/FluxScene.h"

#include "Framework/Software/SoftwareCanvas.h"
#include "Game/Campaign/Backgrounds/Space.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(FluxMesh, ExponentsOfOneGiveASphere)
{
    const TFluxMesh Sphere = BuildSuperEllipsoid(48, 1, 1);
    EXPECT_EQ(Sphere.Vertices.size(), 1225u);
    EXPECT_EQ(Sphere.Faces.size(), 1176u);
    for (const glm::vec3 Vertex : Sphere.Vertices)
        ASSERT_NEAR(glm::length(Vertex), 0.5f, 1e-5f);
}

TEST(FluxScene, ProjectsWithYUpAndDropsAFaceThatReachesTheEye)
{
    const TImage Picture(TImageRecord::Single(TPixmap({2, 2}, White)));
    const auto DrawSquare = [&](float DepthOfOneCorner) {
        TFluxMesh Square;
        for (const glm::vec3 Corner : {glm::vec3(0, 0, DepthOfOneCorner), {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})
            Square.AddVertex(Corner, {Corner.x, Corner.y});
        Square.AddQuad(0, 1, 2, 3);
        Square.ComputeFaceCenters();

        TSoftwareCanvas Canvas({200, 100});
        TFluxScene Scene;
        Scene.AddMesh(Square, Identity, Picture);
        Scene.Transform(ViewFrom(3));
        Scene.Render(Canvas, Canvas.Size(), White, Blend::Normal);
        return Canvas.ReadFrame();
    };

    // One unit at depth 3 is just under 30 pixels.
    const TPixmap Seen = DrawSquare(0);
    EXPECT_EQ((Seen[{128, 21}]), White);
    for (const TPoint Outside : {TPoint{131, 21}, {128, 18}, {98, 40}, {110, 52}})
        EXPECT_EQ(Seen[Outside], Black);
    EXPECT_EQ((DrawSquare(-2)[{128, 21}]), Black);
}

} // namespace
} // namespace Game
