#include "ConfigUtility/DetectUtils.h"
#include "ConfigUtility/GetDXVerUnit.h"
#include "ConfigUtility/ScriptedProbe.h"

#include <gmock/gmock.h>

namespace ConfigUtility {
namespace {

using testing::ElementsAre;
using TModes = std::vector<TPoint>;

TEST(Detection, TheLastPassingFileCheckGivesTheVersion)
{
    const struct {
        std::map<std::string_view, TFileVersion> Files;
        const char* Text;
        TDirectXLevel Level;
    } Cases[] = {
        {{}, "0.0", TDirectXLevel::Absent},
        {{{"ddraw.dll", MakeFileVersion(4, 7, 0, 699)}}, "6.1", TDirectXLevel::TooOld},
        {{{"ddraw.dll", MakeFileVersion(4, 7, 0, 700)}}, "7.0", TDirectXLevel::DirectX7},
        {{{"ddraw.dll", MakeFileVersion(5, 1, 2258, 399)}}, "7.0", TDirectXLevel::DirectX7},
        {{{"ddraw.dll", MakeFileVersion(5, 1, 2258, 400)}}, "8.0", TDirectXLevel::DirectX7},
        {{{"d3d8.dll", MakeFileVersion(4, 8, 1, 901)}, {"dpnet.dll", MakeFileVersion(6, 0, 0, 0)}},
         "8.1a",
         TDirectXLevel::DirectX7},
        {{{"d3d9.dll", 0}}, "9.0", TDirectXLevel::DirectX9},
    };
    TScriptedProbe Probe;
    for (const auto& Case : Cases) {
        Probe.Files = Case.Files;
        EXPECT_EQ(GetDirectXVersion(Probe).Text, Case.Text);
        EXPECT_EQ(DetectDirectXLevel(Probe), Case.Level) << Case.Text;
    }

    Probe.Diagnostics = {9, 0, 'C'};
    EXPECT_EQ(GetDirectXVersion(Probe).Packed, 0x90003u);
    EXPECT_EQ(GetDirectXVersion(Probe).Text, "9.0c");
}

TEST(Detection, ModesShapedLikeTheDesktopComeFirst)
{
    TScriptedProbe Probe;
    const TModes Offered{{1280, 1024}, {800, 600}, {640, 480}, {1280, 720}, {800, 600}, {1152, 864}};
    Probe.Screens = {{"Square", Offered, TPoint{1024, 768}}};
    EXPECT_EQ(ListModes(Probe, TProviderKind::OpenGL, 0), (TModes{{800, 600}, {1152, 864}, {1280, 720}, {1280, 1024}}));

    Probe.Screens = {{"Wide", ModesWithin({1280, 800}), TPoint{1280, 800}}};
    EXPECT_EQ(ListModes(Probe, TProviderKind::Software, 0),
              (TModes{{1280, 800}, {800, 600}, {1024, 768}, {1280, 720}}));
}

TEST(Detection, WhatCannotBeReadFallsBack)
{
    TScriptedProbe Probe;
    Probe.Screens.clear();
    for (const TProviderKind Provider : {TProviderKind::OpenGL, TProviderKind::DirectX7, TProviderKind::DirectX9}) {
        EXPECT_THAT(ListAdapters(Probe, Provider), ElementsAre("1: (Default Adapter)"));
        EXPECT_EQ(ListModes(Probe, Provider, 0), (TModes{{800, 600}, {1024, 768}}));
    }

    const TModes Unsorted{{1280, 960}, {800, 600}};
    Probe.DirectDraw = {{"Default", Unsorted}};
    EXPECT_EQ(ListModes(Probe, TProviderKind::DirectX7, 5), Unsorted);

    Probe.Direct3D9 = std::vector<TAdapter>{{}, {"Second"}};
    EXPECT_THAT(ListAdapters(Probe, TProviderKind::DirectX9), ElementsAre("2: Second"));
}

} // namespace
} // namespace ConfigUtility
