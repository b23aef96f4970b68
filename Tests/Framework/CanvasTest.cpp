#include "Base/Random.h"
#include "Framework/Software/SoftwareCanvas.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

constexpr TColor Red = 0xFFFF0000;
constexpr TColor Blue = 0xFF0000FF;

/// A letter for each pixel: "." black, "#" white, "r" red, "b" blue and "?" anything else.
std::vector<std::string> Sketch(const TSoftwareCanvas& Canvas)
{
    std::vector<std::string> Rows(Canvas.Size().Y);
    for (int Y = 0; Y < Canvas.Size().Y; ++Y) {
        for (const TColor Pixel : std::span(Canvas.Frame().Row(Y), Canvas.Size().X))
            Rows[Y] += Pixel == Black ? '.' : Pixel == White ? '#' : Pixel == Red ? 'r' : Pixel == Blue ? 'b' : '?';
    }
    return Rows;
}

TImage RedAndBlue(TPoint PatternSize, TImageOptions Options = {})
{
    TPixmap Sheet({2 * PatternSize.X, PatternSize.Y}, Red);
    Sheet.Paste(TPixmap(PatternSize, Blue), {PatternSize.X, 0});
    return TImage({Sheet, PatternSize, 2}, Options, "flags.image");
}

MATCHER_P(IsWithinRoundingOf, Expected, "")
{
    return std::ranges::all_of(std::array{AlphaOf, RedOf, GreenOf, BlueOf},
                               [&](auto ChannelOf) { return std::abs(ChannelOf(arg) - ChannelOf(Expected)) <= 1; });
}

using testing::Each;
using testing::ElementsAre;

TEST(Canvas, BlendsAlikeOnEveryPath)
{
    const std::pair<Blend, TColor> Cases[] = {{Blend::Normal, 0xFFA06078},
                                              {Blend::Shadow, 0xFF204078},
                                              {Blend::Additive, 0xFFC0A0F0},
                                              {Blend::InverseMultiply, 0xFF2070F0}};
    constexpr TColor Tint = 0x80FF4000;
    const TImage Image(TImageRecord::Single(TPixmap({4, 4}, White)));
    for (const auto& [Mode, Expected] : Cases) {
        TSoftwareCanvas Canvas({16, 4}, 0xFF4080F0);
        Canvas.Fill({0, 0, 4, 4}, Tint, Mode);
        Canvas.Draw(Image, 0, {4, 0, 4, 4}, Tint, Mode);
        Canvas.Draw(Image, 0, {8, -1, 4, 7}, Tint, Mode);
        Canvas.Draw(Image, 0, TQuad(12, 0, 4, 4).Mirrored(), Tint, Mode);
        EXPECT_THAT(Canvas.Frame().Pixels(), Each(IsWithinRoundingOf(Expected))) << static_cast<int>(Mode);
    }
}

TEST(Canvas, KeepsTheFrameOpaqueWhateverIsDrawn)
{
    TRandom Random(3);
    TPixmap Sheet({8, 8});
    for (TColor& Pixel : Sheet.Pixels())
        Pixel = MakeColor(Random(256), Random(256), Random(256), Random(256));
    const TImage Image(TImageRecord::Single(Sheet));
    for (const Blend Mode : {Blend::Normal, Blend::Shadow, Blend::Additive, Blend::InverseMultiply}) {
        TSoftwareCanvas Canvas({24, 8}, 0xFF4080F0);
        for (int Alpha = 0; Alpha < 256; Alpha += 15) {
            const TColor Tint = MakeColor(255, 192, 128, Alpha);
            Canvas.Draw(Image, 0, TQuad(0, 0, 8, 8), Tint, Mode);
            Canvas.Draw(Image, 0, TQuad(8, 0.5f, 8, 8), Tint, Mode);
            Canvas.Draw(Image, 0, TQuad(16, 0, 8, 8).Mirrored(), Tint, Mode);
        }
        for (const TColor Pixel : Canvas.Frame().Pixels())
            ASSERT_EQ(AlphaOf(Pixel), 255) << static_cast<int>(Mode);
    }
}

TEST(Canvas, AddingStopsAtWhite)
{
    TSoftwareCanvas Canvas({1, 1}, 0xFFF010F0);
    Canvas.Fill(Canvas.Bounds(), 0xFF808080, Blend::Additive);
    EXPECT_EQ((Canvas.Frame()[{0, 0}]), 0xFFFF90FF);
}

TEST(Canvas, ShapesCoverTheirPixelsAndKeepToTheClip)
{
    TSoftwareCanvas Canvas({12, 5});
    Canvas.Outline({0, 0, 4, 4}, White);
    Canvas.Line({1, 4}, {11, 4}, Red);
    Canvas.Line({5, 0}, {5, 3}, Blue);
    {
        const TClipScope Outer(Canvas, {7, 0, 3, 3});
        const TClipScope Inner(Canvas, {8, 1, 9, 9});
        Canvas.FillDisc({8, 2}, 20, White, White);
    }
    Canvas.Fill({10.6, -5, 9, 6.6}, Red);
    EXPECT_THAT(Sketch(Canvas), ElementsAre("####.b.....r", //
                                            "#..#.b..##.r", //
                                            "#..#.b..##..", //
                                            "####........", //
                                            ".rrrrrrrrrr."));
}

TEST(Canvas, PicturesAtTheirOwnSizeCoverExactlyTheirPixels)
{
    TRandom Random(4);
    for (const TPoint Size : {TPoint{21, 70}, TPoint{8, 3}, TPoint{45, 2}}) {
        TPixmap Picture(Size);
        for (TColor& Pixel : Picture.Pixels())
            Pixel = MakeColor(Random(256), Random(256), Random(256));
        TSoftwareCanvas Canvas(Size + TPoint{5, 3}, Blue);
        Canvas.Draw(TImage(TImageRecord::Single(Picture)), 0, TQuad(3, 2, Size.X, Size.Y));
        TPixmap Expected(Canvas.Size(), Blue);
        Expected.Paste(Picture, {3, 2});
        EXPECT_EQ(Canvas.Frame(), Expected) << Size.X << " x " << Size.Y;
    }
}

TEST(Canvas, PicturesHalfAPixelOffTheGridShowTheirRowsMixedAndRoundedUp)
{
    struct TCase {
        int Upper;
        int Lower;
        int Mixed;
    };
    constexpr TCase Cases[] = {{1, 2, 2}, {0, 255, 128}, {254, 255, 255}, {200, 3, 102}, {10, 10, 10}};
    TPixmap Sheet({CountOf(Cases), 2});
    for (int X = 0; X < CountOf(Cases); ++X) {
        Sheet[{X, 0}] = MakeColor(Cases[X].Upper, Cases[X].Lower, Cases[X].Upper);
        Sheet[{X, 1}] = MakeColor(Cases[X].Lower, Cases[X].Upper, Cases[X].Lower);
    }
    TSoftwareCanvas Canvas({CountOf(Cases), 2});
    Canvas.Draw(TImage(TImageRecord::Single(Sheet)), 0, TQuad(0, 0.5f, CountOf(Cases), 2));
    for (int X = 0; X < CountOf(Cases); ++X)
        EXPECT_EQ((Canvas.Frame()[{X, 1}]), MakeColor(Cases[X].Mixed, Cases[X].Mixed, Cases[X].Mixed)) << X;
}

TEST(Canvas, TurnsClockwiseAndMirrors)
{
    const TImage Image = RedAndBlue({1, 2});
    TSoftwareCanvas Canvas({6, 2});
    Canvas.DrawPart(Image, {0, 0, 2, 2}, {0, 0, 2, 2});
    Canvas.DrawPart(Image, {0, 0, 2, 2}, TQuad(2, 0, 2, 2).Mirrored());
    Canvas.DrawPart(Image, {0, 0, 2, 2}, TQuad(4, 0, 2, 2).Rotated(Pi / 2));
    EXPECT_THAT(Sketch(Canvas), ElementsAre("rbbrrr", "rbbrbb"));
}

TEST(Canvas, NeighbouringTrianglesLeaveNoSeam)
{
    TSoftwareCanvas Canvas({90, 90});
    Canvas.FillDisc({44.5, 45.5}, 21.3f, 0xFF404040, 0xFF404040, Blend::Additive);
    Canvas.FillRing({44.5, 45.5}, 21.3f, 80, 0xFF404040, 0xFF404040, Blend::Additive);
    EXPECT_THAT(Canvas.Frame().Pixels(), Each(0xFF404040));
}

TEST(Canvas, PatternsDoNotBleedIntoEachOther)
{
    const TImage Image = RedAndBlue({21, 21}, {.MipMapped = true});
    for (const float Side : {3.0f, 9.5f, 21.0f, 60.0f}) {
        for (const float Angle : {0.0f, 0.7f}) {
            for (const auto& [Pattern, Color] : {std::pair(0, Red), std::pair(1, Blue)}) {
                TSoftwareCanvas Canvas({90, 90}, Color);
                Canvas.Draw(Image, Pattern, TQuad::Around({45.3, 45.3}, Side).Rotated(Angle));
                EXPECT_THAT(Canvas.Frame().Pixels(), Each(Color)) << Side << " at " << Angle;
            }
        }
    }
}

TEST(Canvas, MipMapsKeepThinLinesFromVanishing)
{
    TPixmap Lines({32, 32}, Black);
    for (const int X : {0, 8, 16, 24})
        Lines.Paste(TPixmap({1, 32}, White), {X, 0});
    const TImage Image(TImageRecord::Single(Lines), {.MipMapped = true});
    TSoftwareCanvas Canvas({4, 4});
    Canvas.Draw(Image, 0, Canvas.Bounds());
    EXPECT_THAT(Canvas.Frame().Pixels(), Each(0xFF202020));
    Canvas.MipMapping = false;
    Canvas.Draw(Image, 0, Canvas.Bounds());
    EXPECT_THAT(Canvas.Frame().Pixels(), Each(Black));
}

TEST(Canvas, ReportsPicturesThatAnImageLacks)
{
    const TImage Image = RedAndBlue({2, 2});
    TSoftwareCanvas Canvas({2, 1});
    std::vector<std::string> Missing;
    Canvas.OnMissingPattern = [&](const TImage& Lacking, int Pattern) {
        Missing.push_back(Lacking.Name() + " " + std::to_string(Pattern));
    };
    Canvas.Draw(Image, 2, Canvas.Bounds());
    Canvas.Draw(TImage(), 0, Canvas.Bounds());
    Canvas.DrawPart(Image, {3, 0, 2, 2}, Canvas.Bounds());
    EXPECT_THAT(Missing, ElementsAre("flags.image 2", " 0", "flags.image -1"));
    EXPECT_THAT(Sketch(Canvas), ElementsAre(".."));
}

TEST(Canvas, WildCoordinatesStayInsideTheClip)
{
    const float Wild[] = {0,  0.5f, 1e-6f, 7,    16,    16.0001f,
                          33, -1,   -9e6f, 9e6f, 1e30f, std::numeric_limits<float>::quiet_NaN()};
    const TImage Image = RedAndBlue({5, 3}, {.MipMapped = true});
    constexpr TRect Clip{3, 2, 21, 19};
    TRandom Random(5);
    const auto AnyPoint = [&] { return TVec2{Random.Pick(Wild), Random.Pick(Wild)}; };
    const auto AnyQuad = [&] {
        return Random.Chance(0.5) ? TQuad{AnyPoint(), AnyPoint()}
                                  : TQuad{AnyPoint(), AnyPoint(), AnyPoint(), AnyPoint()};
    };
    TSoftwareCanvas Canvas({27, 23});
    Canvas.SetClipRect(Clip);
    for (int Count = 0; Count < 20000; ++Count) {
        Canvas.Draw(Image, 1, AnyQuad(), {White, 0x20FF8000});
        Canvas.DrawMapped(Image, AnyQuad(), AnyQuad());
    }
    Canvas.Fill(Clip, Black);
    EXPECT_THAT(Canvas.Frame().Pixels(), Each(Black));
}

} // namespace
