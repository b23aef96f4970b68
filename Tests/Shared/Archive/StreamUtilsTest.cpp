#include "Shared/Archive/StreamUtils.h"

#include "Support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

TBytes Written(auto Writer, const auto&... Arguments)
{
    TBytes Stream;
    Writer(Stream, Arguments...);
    return Stream;
}

/// What a reader makes of the bytes, which it must use up; nothing when it fails.
auto ReadFrom(const char* Hex, auto Reader, const auto&... Arguments)
{
    return TryRead(HexBytes(Hex), [&](TReadStream& Stream) {
        auto Value = Reader(Stream, Arguments...);
        EXPECT_EQ(Stream.Remaining(), 0u) << Hex;
        return Value;
    });
}

TEST(StreamUtils, WholeNumbersAreClampedOrCutToTheirField)
{
    const struct {
        void (*Write)(TBytes&, int);
        int (*Read)(TReadStream&);
        int Value;
        const char* Hex;
        int ReadBack;
    } Cases[] = {
        {StreamWriteByte, StreamReadByte, 300, "FF", 255},
        {StreamWriteByte, StreamReadByte, -2, "FE", 254},
        {StreamWriteWord, StreamReadWord, 0x1234, "3412", 0x1234},
        {StreamWriteWord, StreamReadWord, 70000, "FFFF", 65535},
        {StreamWriteLongint, StreamReadLongint, -2, "FEFFFFFF", -2},
        {StreamWriteByteIndex, StreamReadByteIndex, 255, "FE", 254},
        {StreamWriteByteIndex, StreamReadByteIndex, -7, "FF", -1},
        {StreamWriteWordIndex, StreamReadWordIndex, 70000, "FEFF", 65534},
        {StreamWriteWordIndex, StreamReadWordIndex, -1, "FFFF", -1},
        {StreamWriteRawByte, StreamReadRawByte, 300, "2C", 44},
        {StreamWriteRawWord, StreamReadRawWord, 0x12345, "4523", 0x2345},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Written(Case.Write, Case.Value), HexBytes(Case.Hex)) << Case.Value;
        EXPECT_EQ(ReadFrom(Case.Hex, Case.Read), Case.ReadBack) << Case.Hex;
    }
}

TEST(StreamUtils, BooleansPointsAndDoubles)
{
    EXPECT_EQ(Written(StreamWriteBool, true), HexBytes("00"));
    EXPECT_EQ(Written(StreamWriteBool, false), HexBytes("FF"));
    EXPECT_EQ(ReadFrom("7F", StreamReadBool), true);
    EXPECT_EQ(ReadFrom("80", StreamReadBool), false);

    EXPECT_EQ(Written(StreamWritePoint, TPoint{NoCoordinate, -5}), HexBytes("FFFF 0000"));
    EXPECT_EQ(Written(StreamWritePoint, TPoint{3, 65535}), HexBytes("0300 FEFF"));
    EXPECT_EQ(ReadFrom("FFFF 0201", StreamReadPoint), (TPoint{NoCoordinate, 258}));

    EXPECT_EQ(Written(StreamWriteDouble, 1.5), HexBytes("000000000000F83F"));
    EXPECT_EQ(ReadFrom("000000000000F83F", StreamReadDouble), 1.5);
}

TEST(StreamUtils, StringsFillTheirSlotsOrCarryTheirLength)
{
    EXPECT_EQ(Written(StreamWriteWideString, "aéc", 4), HexBytes("0400 0300 6100 E900 6300 0000"));
    EXPECT_EQ(Written(StreamWriteWideString, "abc", 2), HexBytes("0200 0200 6100 6200"));
    EXPECT_EQ(Written(StreamWriteWideString, "é", 65536), HexBytes("0000 01000000 E900"));
    EXPECT_EQ(Written(StreamWriteAnsiString, "", Unbounded), HexBytes("0000 00000000"));
    EXPECT_EQ(Written(StreamWriteLongString, "ab"), HexBytes("02000000 6162"));

    EXPECT_EQ(ReadFrom("0400 0300 6100 E900 6300 7800", StreamReadWideString, Unbounded), "aéc");
    EXPECT_EQ(ReadFrom("0200 0900 6162", StreamReadAnsiString, 2), "ab");
    EXPECT_EQ(ReadFrom("0000 01000000 E900", StreamReadWideString, 64), "é");

    const std::vector<std::string> List{"a", "bcd"};
    const char* ListHex = "0200  0300 0100 610000  0300 0300 626364";
    EXPECT_EQ(Written(StreamWriteStrings, List, 3), HexBytes(ListHex));
    EXPECT_EQ(ReadFrom(ListHex, StreamReadStrings, 3), List);
}

TEST(StreamUtils, ALengthBeyondTheBytesIsAFailedRead)
{
    EXPECT_FALSE(ReadFrom("01", StreamReadWord));
    EXPECT_FALSE(ReadFrom("FFFFFF7F 61", StreamReadLongString));
    EXPECT_FALSE(ReadFrom("FFFFFFFF 61", StreamReadLongString));
    EXPECT_FALSE(ReadFrom("0000 FFFFFF7F 6100", StreamReadWideString, Unbounded));
    EXPECT_FALSE(ReadFrom("0000 00000080", StreamReadWideString, Unbounded));
    EXPECT_FALSE(ReadFrom("0400 0100 61", StreamReadAnsiString, 4));
    EXPECT_FALSE(ReadFrom("FFFF 0100 0100 61", StreamReadStrings, 1));
}

} // namespace
