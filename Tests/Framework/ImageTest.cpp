#include "Framework/Image.h"
#include "Support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

const TBytes TwoPatterns = HexBytes("05 01000000 01000000 01000000 01000000 02000000 02000000 01000000 01000000"
                                    "33221180 CCBBAAFF");

TEST(ImageRecord, IsStoredByteForByte)
{
    TImageRecord Record{TPixmap({2, 1}), {1, 1}, 2};
    Record.Sheet[{0, 0}] = 0x80112233;
    Record.Sheet[{1, 0}] = 0xFFAABBCC;
    EXPECT_EQ(WriteImageRecord(Record), TwoPatterns);
    EXPECT_EQ(ReadImageRecord(TwoPatterns), Record);
}

TEST(ImageRecord, RefusesDamage)
{
    const struct {
        const char* Damage;
        int Offset;
        std::uint8_t Value;
    } Cases[] = {
        {"unknown format", 0, 4},           {"pattern of no width", 1, 0}, {"pattern above the sheet's size", 5, 2},
        {"more patterns than room", 17, 3}, {"no pattern", 17, 0},         {"more pixels than bytes", 22, 0x10},
        {"negative height", 28, 0x80},      {"two sheets", 29, 2}};
    for (const auto& Case : Cases) {
        TBytes Bytes = TwoPatterns;
        Bytes[Case.Offset] = Case.Value;
        EXPECT_FALSE(ReadImageRecord(Bytes)) << Case.Damage;
    }
    for (std::size_t Length = 0; Length < TwoPatterns.size(); ++Length)
        EXPECT_FALSE(ReadImageRecord(TByteView(TwoPatterns).first(Length))) << Length;
}

TEST(Image, IsReducedToTheRequestedFormat)
{
    const auto Loaded = [](TColor Color, TPixelFormat Format) {
        return TImage(TImageRecord::Single(TPixmap({1, 1}, Color)), {Format}).Texture()->Levels[0][{0, 0}];
    };
    EXPECT_EQ(Loaded(0xFF13579B, TPixelFormat::A8R8G8B8), 0xFF13579B);
    EXPECT_EQ(Loaded(0xFA13579B, TPixelFormat::A4R4G4B4), 0xFF115599);
    EXPECT_EQ(Loaded(0x0013579B, TPixelFormat::R5G6B5), 0xFF10559C);
    EXPECT_EQ(Loaded(0xFA13579B, TPixelFormat::A4L4), 0xFF555555);
}

} // namespace
