#include "Shared/Hex/Camera.h"

#include <gtest/gtest.h>

namespace {

constexpr TPoint Screen{800, 600};

TPoint Hold(TCamera& Camera, TPoint Keys, int Ticks)
{
    for (int Tick = 0; Tick < Ticks; ++Tick)
        Camera.Update(Keys, std::nullopt);
    return Camera.ScrollPos();
}

} // namespace

TEST(Camera, SpeedsUpToItsLimitAndCoastsToRest)
{
    TCamera Camera(CombatLayout, CombatMargins);
    Camera.SetExtent({256, 256}, Screen);
    EXPECT_EQ(Hold(Camera, {1, 0}, 20).X, 157);
    EXPECT_EQ(Hold(Camera, {1, 0}, 10).X, 307);
    EXPECT_EQ(Hold(Camera, {0, 0}, 20).X, 450);
    EXPECT_EQ(Hold(Camera, {0, 0}, 20).X, 450);
}

TEST(Camera, StopsAtItsMarginsOrCentresASmallGrid)
{
    const struct {
        THexLayout Layout;
        TCameraMargins Margins;
        TPoint GridSize, TopLeft, BottomRight;
    } Cases[] = {
        {CombatLayout, CombatMargins, {50, 40}, {-110, -111}, {320, 197}},
        {CombatLayout, CombatMargins, {25, 20}, {-150, -130}, {-150, -130}},
        {CombatLayout, CombatMargins, {35, 20}, {-110, -130}, {20, -130}},
        {CombatLayout, MapEditorMargins, {35, 40}, {-50, -11}, {-50, 97}},
        {WorldLayout, WorldMargins, {30, 10}, {-20, -135}, {440, -135}},
    };
    for (const auto& Case : Cases) {
        TCamera Camera(Case.Layout, Case.Margins);
        Camera.SetExtent(Case.GridSize, Screen);
        EXPECT_EQ(Hold(Camera, {-1, -1}, 100), Case.TopLeft);
        EXPECT_EQ(Hold(Camera, {1, 1}, 100), Case.BottomRight);
    }
}

TEST(Camera, FollowsTheCursorOnlyAtEdgesWithMoreBehindThem)
{
    TCamera Camera(CombatLayout, CombatMargins);
    Camera.SetExtent({100, 20}, Screen);
    Hold(Camera, {-1, 0}, 100);
    EXPECT_FALSE(Camera.EdgeAngle({2, 300}, false));
    EXPECT_FALSE(Camera.EdgeAngle({400, 2}, false));
    EXPECT_FALSE(Camera.EdgeAngle({780, 300}, true));
    ASSERT_EQ(Camera.EdgeAngle({780, 300}, false), 0.0f);

    for (int Tick = 0; Tick < 4; ++Tick)
        Camera.Update({-1, 0}, 0.0f);
    EXPECT_EQ(Camera.ScrollPos().X, -110) << "keys win over the cursor";
    for (int Tick = 0; Tick < 4; ++Tick)
        Camera.Update({0, 0}, 0.0f);
    EXPECT_EQ(Camera.ScrollPos().X, -102);
}
