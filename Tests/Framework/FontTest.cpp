#include "Framework/Font.h"
#include "Framework/Software/SoftwareCanvas.h"

#include <gmock/gmock.h>

namespace {

constexpr TColor RedInk = 0xFFFF0000;

/// Every letter is one white pixel, and so is the stand-in.
const TFontDescription Dots{
    1, {{U'a', {{0, 0, 1, 1}, {}, 1}}, {U'?', {{0, 0, 1, 1}, {}, 1}}, {U'é', {{0, 0, 1, 1}, {2, 0}, 5}}}};

TFont MakeFont(TFontSpacing Spacing)
{
    TFontStyles Styles;
    Styles.Add("redteam", {RedInk, RedInk});
    return TFont(TImage(TImageRecord::Single(TPixmap({1, 1}, White))), Dots, Spacing, Styles);
}

std::string Sketch(TPoint Size, const std::function<void(TCanvas&)>& Draw)
{
    TSoftwareCanvas Canvas(Size);
    Draw(Canvas);
    std::string Rows;
    for (int Y = 0; Y < Size.Y; ++Y) {
        for (int X = 0; X < Size.X; ++X)
            Rows += Canvas.Frame()[{X, Y}] == Black ? '.' : Canvas.Frame()[{X, Y}] == RedInk ? 'r' : 'a';
        Rows += '|';
    }
    return Rows;
}

TEST(Font, DescriptionSurvivesWritingAndBadOnesAreRefused)
{
    EXPECT_EQ(ReadFontDescription(AsBytes(WriteFontDescription(Dots))), Dots);
    for (const char* Xml :
         {"", "<font height='9'/>", "<font><glyph code='65'/></font>", "<a height='9'><glyph code='65'/></a>"})
        EXPECT_FALSE(ReadFontDescription(AsBytes(Xml))) << Xml;
}

TEST(Font, MeasuresCharactersAndNotTags)
{
    const TFont Font = MakeFont({.Kerning = 1, .Whitespace = 3});
    const std::pair<const char*, float> Cases[] = {{"", 0},    {"a", 1},  {"aa", 3},
                                                   {"a a", 6}, {"é", 5},  {"<RedTeam>a</>a", 3},
                                                   {"<x>", 5}, {"a<", 3}, {"<<redteam>a", 3}};
    for (const auto& [Text, Width] : Cases)
        EXPECT_EQ(Font.Extent(Text, 2), TVec2(2 * Width, 2)) << Text;
    EXPECT_EQ(Font.WithoutStyles().Layout("<redteam></>").size(), 12u);

    const TPlacedGlyph Last = Font.Layout("a é", 2).back();
    EXPECT_EQ(Last.Cell.TopLeft, TVec2(10, 0));
    EXPECT_EQ(Last.Picture.TopLeft, TVec2(14, 0));
}

TEST(Font, DrawsCentredOnWholePixelsInItsStyles)
{
    const TFont Font = MakeFont({.Whitespace = 1});
    EXPECT_EQ(Sketch({8, 2},
                     [&](TCanvas& Canvas) {
                         Font.DrawCentred(Canvas, "a<redteam>a a</>a", {4.2, 1.3}, {});
                     }),
              "........|..ar.ra.|");
}

TEST(Font, WrapsAndSpreadsAllButTheLastLineOfAParagraph)
{
    const TFont Font = MakeFont({.Whitespace = 1, .LineSpacing = 7});
    const TParagraphStyle Style{.Indent = 2, .Gap = 1, .LineSpacing = 0};
    const char* Text = "aa <redteam>aaa aaa</> a aa aaa a\naaaaaaaaaaa a";
    EXPECT_EQ(Sketch({10, 6},
                     [&](TCanvas& Canvas) {
                         Font.DrawInBox(Canvas, Text, {0, 0, 10, 6}, {}, 1, Style);
                     }),
              "..aa...rrr|"
              "rrr..a..aa|"
              "aaa.a.....|"
              "..........|"
              "..aaaaaaaa|"
              "a.........|");
    EXPECT_EQ(Font.HeightInBox(Text, 10, Style), 6);
}

} // namespace
