#include "Game/Core/Engine/Icons/HintBand.h"
#include "Game/Core/Engine/Scripts/GameParticles.h"
#include "Game/Core/Engine/Scripts/PresentScript.h"
#include "Support/Game/GameHarness.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class Scripts : public testing::Test {
protected:
    Scripts() { EXPECT_TRUE(Harness.Launch()); }

    void Step(int Count = 1)
    {
        for (; Count > 0; --Count)
            Root->UpdateTree();
    }

    void SetUp() override { Root.emplace(Harness.Engine()); }

    TGameHarness Harness;
    std::optional<TScriptObject> Root;
};

/// Writes its letter when it is stepped, and its capital when it is drawn.
struct TLetter : TScriptObject {
    TLetter(TEngine& OwnEngine, std::string& OwnLog, char OwnLetter)
        : TScriptObject(OwnEngine), Log(OwnLog), Letter(OwnLetter)
    {}

    void Update() override
    {
        Log += Letter;
        if (OnUpdate)
            std::exchange(OnUpdate, nullptr)();
    }

    void Render(int) override { Log += static_cast<char>(Letter - 'a' + 'A'); }

    std::string& Log;
    char Letter;
    std::function<void()> OnUpdate;
};

struct TSpark : TDirectedParticle {
    using TDirectedParticle::TDirectedParticle;
    void DrawParticle(float Progress) override { Drawn.push_back(Progress); }
    std::vector<float> Drawn;
};

struct TBanner : TPresentScript {
    using TPresentScript::TPresentScript;

    void DrawPresent(TVec2 At, float Opacity, float) override
    {
        X = At.X;
        Shown = Opacity;
    }

    float X = 0;
    float Shown = 0;
};

TEST_F(Scripts, StepNewestFirstAndDrawByOrder)
{
    std::string Log;
    auto& A = Root->Add<TLetter>(Log, 'a');
    auto& B = Root->Add<TLetter>(Log, 'b');
    auto& C = Root->Add<TLetter>(Log, 'c');
    EXPECT_EQ(std::vector({Root->Id, A.Id, C.Id}), std::vector({-1, 0, 2}));

    C.SetDrawOrder(1);
    Step();
    B.Kill();
    Root->RenderTree();
    EXPECT_EQ(std::exchange(Log, ""), "cbaBAC");

    C.OnUpdate = [&] { Root->Add<TLetter>(Log, 'd'); };
    Step(2);
    EXPECT_EQ(std::exchange(Log, ""), "cadca");

    A.Tag = 7;
    Root->UpdateTreeTagged(7);
    EXPECT_EQ(Log, "a");
}

TEST_F(Scripts, AParticleWaitsMovesAndDies)
{
    auto& Spark = Root->Add<TSpark>();
    Spark.DelayLength = 2;
    Spark.LifeLength = 4;
    Spark.Velocity = {1, 0};
    for (int Tick = 0; Tick < 4; ++Tick) {
        Step();
        Root->RenderTree();
    }
    EXPECT_EQ(Spark.Drawn, std::vector({0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(Spark.Position.X, 3);
    Step();
    EXPECT_TRUE(Root->IsEmpty());
}

TEST_F(Scripts, APresentationRunsItsPhasesAndCanBeHeld)
{
    Root->Add<TBanner>();
    Step();
    EXPECT_TRUE(Root->IsEmpty()) << "one without any length dies at once";

    auto& Banner = Root->Add<TBanner>();
    Banner.Timing = {0.5f, 0.5f, 0.5f, 0.5f};
    Banner.Motion.StartOffset = {100, 0};
    Step(31);
    Root->RenderTree();
    EXPECT_FLOAT_EQ(Banner.Shown, 1.0f / 31);
    EXPECT_NEAR(Banner.X, 94.935f, 0.01f);

    HoldPresentScripts(*Root);
    Step(500);
    ReleasePresentScripts(*Root);
    Step(30);
    EXPECT_FALSE(PresentScriptsLeaving(*Root));
    Step();
    EXPECT_TRUE(PresentScriptsLeaving(*Root));

    FadeOutPresentScripts(*Root, 0);
    Step();
    EXPECT_FALSE(PresentScriptsExist(*Root));
}

TEST_F(Scripts, TheHintBandFollowsItsText)
{
    ShowHint(*Root, "One");
    Step(10);
    ShowHint(*Root, "One");
    EXPECT_EQ(Root->ChildCount(), 1);

    ShowHint(*Root, "Two");
    EXPECT_EQ(FindOpenIcon<THintIcon>(*Root)->Text, "Two");
    ShowHint(*Root, "");
    Step(11);
    EXPECT_TRUE(Root->IsEmpty());
}

} // namespace
} // namespace Game
