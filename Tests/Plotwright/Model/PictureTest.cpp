#include "Framework/ImageRecord.h"
#include "Plotwright/Model/ArchiveUtils.h"
#include "Plotwright/Model/Banner.h"
#include "Plotwright/Model/ColorFields.h"
#include "Plotwright/Model/Targa.h"
#include "Support/HexBytes.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Plotwright;

namespace {

constexpr TColor Red = 0xFFFF0000;
constexpr TColor Blue = 0xFF0000FF;

} // namespace

TEST(Banner, APictureIsFittedAndCentredOnGrey)
{
    const std::pair<TPoint, TRect> Cases[] = {{{256, 128}, {0, 32, 128, 64}},
                                              {{100, 300}, {43, 0, 42, 128}},
                                              {{1, 1}, {0, 0, 128, 128}},
                                              {{2000, 1}, {0, 64, 128, 1}}};
    for (const auto& [Size, Covered] : Cases) {
        TPixmap Expected(BannerSize, BannerGrey);
        Expected.Paste(TPixmap(Covered.Size(), Red), Covered.TopLeft());
        EXPECT_TRUE(FitBanner(TPixmap(Size, Red)) == Expected) << Size.X << " x " << Size.Y;
    }

    TPixmap Pair({2, 2}, Black);
    Pair[{1, 0}] = Pair[{1, 1}] = White;
    EXPECT_EQ((FitBanner(Pair)[{64, 10}]), 0xFF808080) << "half way between the two";
    EXPECT_EQ((ApplyBannerMask(TPixmap({1, 1}, 0x80123456), TPixmap({1, 1}, 0xFF808080))[{0, 0}]), 0x40123456u);
}

TEST(Banner, OnlyOneOfTheRightSizeIsStoredOrLoaded)
{
    const TTemporaryFolder Folder;
    const TPath Archive = Folder / "Isle.mini";
    const TPixmap Banner(BannerSize, 0x80112233);
    const TPixmap Small({64, 64});

    ASSERT_TRUE(SaveBanner(Archive, Banner));
    EXPECT_FALSE(SaveBanner(Archive, Small));
    EXPECT_EQ(LoadRecord(Archive, BannerRecordKey).value().size(), 65569u);
    EXPECT_TRUE(LoadBanner(Archive) == Banner);

    ASSERT_TRUE(
        StoreRecord(Archive, BannerRecordKey, WriteImageRecord(TImageRecord::Single(Small)), TRecordType::Image));
    EXPECT_FALSE(LoadBanner(Archive));
}

TEST(Targa, ReadsItsUsualFormsAndRefusesATruncatedFile)
{
    // Each is 2 x 2: red over blue at the left, red at the right.
    const char* Files[] = {
        "00 00 02 0000 0000 00 00000000 0200 0200 18 00  FF0000 0000FF 0000FF 0000FF",
        "01 00 0A 0000 0000 00 00000000 0200 0200 20 28  21  81 0000FFFF  01 FF0000FF 0000FFFF",
        "00 01 01 0500 0200 18 00000000 0200 0200 08 30  0000FF FF0000  05 05 05 06",
    };
    for (const char* File : Files) {
        const TBytes Bytes = HexBytes(File);
        const TPixmap Picture = ReadTarga(Bytes).value();
        EXPECT_THAT(std::vector(Picture.Row(0), Picture.Row(2)), testing::ElementsAre(Red, Red, Blue, Red)) << File;
        for (std::size_t Length = 0; Length < Bytes.size(); ++Length)
            EXPECT_FALSE(ReadTarga(TByteView(Bytes).first(Length)));
    }
}

TEST(ColorMaths, ColorsSurviveTheWayThroughHSL)
{
    const THSLColor Azure = RGBToHSL(ARGBToFloatColor(0xFF3366CC));
    EXPECT_NEAR(Azure.Hue, 220 / 360.0, 1e-6);
    EXPECT_NEAR(Azure.Saturation, 0.6, 1e-6);
    EXPECT_NEAR(Azure.Lightness, 0.5, 1e-6);

    for (TColor Color = Black; Color >= Black; Color += 251)
        ASSERT_EQ(HSLToARGB(RGBToHSL(ARGBToFloatColor(Color))), Color);
}

TEST(ColorFields, TheRingsMarkerSitsOnTheHueThatWasClicked)
{
    THueField Field;
    const THSLColor Picked = Field.Press({0, 1, 0.5}, {100, 12});
    EXPECT_NEAR(Picked.Hue, 0.25, 0.002);

    const TPixmap Before = Field.Paint({0, 1, 0.5});
    const TPixmap After = Field.Paint(Picked);
    EXPECT_NE((After[{107, 12}]), (Before[{107, 12}]));
    EXPECT_EQ((After[{107, 188}]), (Before[{107, 188}]));

    EXPECT_EQ(Field.Drag(Picked, {60, 100}).Saturation, 1) << "a drag from the ring ignores the square";
    Field.Press(Picked, {60, 100});
    EXPECT_EQ(HSLToARGB(Field.Drag(Picked, {-50, 900})), White);
}
