#include "Base/Color.h"
#include "Base/GameMath.h"
#include "Base/Text.h"
#include "Base/WeightedList.h"

#include <gtest/gtest.h>

TEST(Numbers, HalvesRoundToEven)
{
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(-2.5), -2);
}

TEST(Color, MixingWorksOnWideChannels)
{
    EXPECT_EQ(MixColors(White, Black, 64), 0xFFBFBFBFu);
    EXPECT_EQ(MixColors(0x00102030, White, 0), 0x00102030u);
    EXPECT_EQ(MixColors(0x00102030, White, 256), White);
    EXPECT_EQ(Faded(0x80123456, 0.5f), 0x40123456u);
}

TEST(GameMath, EasingCurvesPassThroughTheirMarks)
{
    EXPECT_NEAR(EaseInOut(0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(EasePulse(0.25f), 0.5f, 1e-6);
    EXPECT_NEAR(EasePulse(1), 0, 1e-6);
    EXPECT_NEAR(EaseIn(0.5f), 0.292893f, 1e-6);
    EXPECT_NEAR(EaseOut(0.5f), 0.707107f, 1e-6);
}

TEST(GameMath, AnglesTurnCounterClockwiseOnTheScreen)
{
    EXPECT_FLOAT_EQ(PointAngle({0, 0}, {5, 0}), 0);
    EXPECT_FLOAT_EQ(PointAngle({0, 0}, {5, -5}), Pi / 4);
    EXPECT_FLOAT_EQ(PointAngle({0, 0}, {0, 5}), 3 * Pi / 2);
    EXPECT_FLOAT_EQ(PointAngle({0, 0}, {5, 5}), 7 * Pi / 4);
}

TEST(GameMath, RaysLeaveThroughTheNearestEdge)
{
    const std::pair<TPoint, TPoint> Cases[] = {{{50, 50}, NoPoint},   {{50, 60}, {50, 100}}, {{40, 40}, {0, 0}},
                                               {{60, 55}, {100, 75}}, {{55, 40}, {75, 0}},   {{10, 50}, {0, 50}}};
    for (const auto& [Through, Exit] : Cases)
        EXPECT_EQ(RayExitPoint({50, 50}, Through, {0, 0}, {100, 100}), Exit) << Through.X << ", " << Through.Y;
}

TEST(WeightedList, DrawsInProportionAndZeroWithoutWeight)
{
    TRandom Random(1);
    const TIntProbList List{{{1, 3}, {2, 0}, {3, 1}}};
    int Drawn[4] = {};
    for (int Draw = 0; Draw < 4000; ++Draw)
        ++Drawn[List.Pick(Random)];
    EXPECT_NEAR(Drawn[1], 3000, 100);
    EXPECT_EQ(Drawn[0] + Drawn[2], 0);
    EXPECT_EQ((TIntProbList{{{5, 0}}}.Pick(Random)), 0);
}

TEST(Text, ConvertsBetweenEncodingsAndTakesStrayBytesAsLatin1)
{
    EXPECT_EQ(ToUtf16("aé€🌊"), u"aé€🌊");
    EXPECT_EQ(ToUtf8(u"aé€🌊"), "aé€🌊");
    EXPECT_EQ(ToUtf32("\xE9t\xE9"), U"été");
}

TEST(Text, OnlyAWholeFiniteNumberParses)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-0.25"), -0.25);
    for (const char* Text : {"", "12x", "1.5", "99999999999"})
        EXPECT_FALSE(ParseInt(Text)) << Text;
    for (const char* Text : {"nan", "inf", "1,5"})
        EXPECT_FALSE(ParseFloat(Text)) << Text;
}
