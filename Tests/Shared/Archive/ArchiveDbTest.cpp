#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Archive/ArchiveData.h"
#include "Shared/Archive/ArchiveLinks.h"
#include "Support/HexBytes.h"
#include "Support/NothingLost.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

const TBytes Abc = HexBytes("616263");
const TBytes EmptyArchive = HexBytes("41534462 00000000 0C000000");

// The record "k" holding "abc": file header, record header, packed bytes and index.
const TBytes PlainArchive = HexBytes("41534462 01000000 43000000"
                                     "0200 03000000 0B000000 000000000000F83F"
                                     "900150983CD24FB0D6963F7D28E17F72 0000 0000000000000000"
                                     "78DA4B4C4A0600024D0127"
                                     "01000000 6B 0C000000");
const TBytes SecureArchive = HexBytes("41534462 01000000 43000000"
                                      "0200 03000000 0B000000 000000000000F83F"
                                      "900150983CD24FB0D6963F7D28E17F72 0100 0500000006000000"
                                      "6174381E84EF7AB0ADC954"
                                      "01000000 6B 0C000000");
const TNewRecord PinnedRecords[] = {{"k", Abc, TRecordType::Data, 1.5, {5, 6}}};

class ArchiveDb : public testing::Test {
protected:
    bool Write(std::string_view Key, std::string_view Text)
    {
        return Archive.WriteRecord(Key, AsBytes(Text), TRecordType::Data);
    }

    std::string Listing() const
    {
        TASDb Fresh(File, TOpenMode::ReadOnly);
        EXPECT_TRUE(Fresh.Update());
        std::string Text;
        for (int Index = 0; Index < Fresh.GetRecordCount(); ++Index) {
            const std::string Key = Fresh.GetRecordKey(Index);
            Text += Key + "=" + std::string(AsText(Fresh.ReadRecord(Key).value())) + " ";
        }
        return Text;
    }

    TTemporaryFolder Folder;
    const TPath File = Folder / "test.data";
    TASDb Archive{File, TOpenMode::OpenOrCreate};
};

TEST_F(ArchiveDb, APlainArchiveHasExactlyTheseBytes)
{
    ASSERT_TRUE(Archive.WriteArchive(PinnedRecords));
    EXPECT_EQ(ReadFile(File), PlainArchive);
    EXPECT_EQ(Archive.ReadRecord("K"), Abc);
    EXPECT_EQ(Archive.GetRecordKey(-1), "[invalid-record-#]");
    EXPECT_EQ(Archive.GetRecordKey(1), "[invalid-record-#]");

    ASSERT_TRUE(Archive.RemoveRecord("k"));
    EXPECT_EQ(ReadFile(File), EmptyArchive);
}

TEST_F(ArchiveDb, ASecureArchiveHasExactlyTheseBytesAndNeedsItsKey)
{
    const TCipherKey Key{1, 2, 3, 4};
    TArchiveAuth Auth;
    Auth.Subscribe([&](TArchiveAuth& Asker, TASDb&, TAuthKind) { Asker.ProvideKey(Key); });
    {
        const TAuthorization Authorization(Auth, Archive);
        ASSERT_TRUE(Archive.WriteArchive(PinnedRecords));
        EXPECT_EQ(ReadFile(File), SecureArchive);
        EXPECT_EQ(Archive.ReadRecord("k"), Abc);
    }
    EXPECT_FALSE(Archive.ReadRecord("k"));

    ASSERT_TRUE(Write("plain", "text"));
    const TAuthorization Authorization(Auth, Archive);
    EXPECT_EQ(Archive.ReadRecord("k"), Abc) << "Rewriting without the key must keep the record intact";
    EXPECT_TRUE(Archive.ReadRecord("plain"));
}

TEST_F(ArchiveDb, TheOpenModeDecidesWhatMayHappenToTheFile)
{
    TASDb ReadOnly(File, TOpenMode::ReadOnly);
    EXPECT_FALSE(ReadOnly.Update());
    ASSERT_TRUE(Archive.UpdateOnce());
    EXPECT_EQ(ReadFile(File), EmptyArchive);

    ASSERT_TRUE(Write("a", "1"));
    EXPECT_FALSE(ReadOnly.WriteRecord("b", Abc, TRecordType::Data));
    EXPECT_FALSE(ReadOnly.RemoveRecord("a"));
    EXPECT_EQ(Listing(), "a=1 ");

    TASDb Anew(File, TOpenMode::CreateAnew);
    ASSERT_TRUE(Anew.Update());
    ASSERT_TRUE(Write("b", "2"));
    ASSERT_TRUE(Anew.Update());
    EXPECT_EQ(Listing(), "b=2 ");
}

TEST_F(ArchiveDb, AReplacedRecordMovesBehindTheOthers)
{
    ASSERT_TRUE(Archive.Update() && Write("a", "1") && Write("b", "2") && Write("c", "3") && Write("A", "four"));
    EXPECT_EQ(Listing(), "b=2 c=3 A=four ");
    EXPECT_TRUE(Archive.RemoveRecord("C"));
    EXPECT_FALSE(Archive.RemoveRecord("c"));
    EXPECT_EQ(Listing(), "b=2 A=four ");

    EXPECT_TRUE(Write("empty", ""));
    EXPECT_FALSE(Archive.ReadRecord("empty"));
}

TEST_F(ArchiveDb, DamageIsAFailedRead)
{
    const struct {
        int Offset;
        const char* Hex;
        bool Readable = false;
    } Cases[] = {
        {0, "00000000", true}, // signature
        {46, "0001", true},    // high byte of the secure flag
        {4, "FFFFFF7F"},       // record count
        {4, "FFFFFFFF"},
        {8, "FFFFFF7F"}, // index offset
        {8, "00000080"},
        {14, "FFFFFF7F"}, // unpacked size
        {14, "FFFFFFFF"},
        {14, "02000000"},
        {18, "FFFFFF7F"}, // packed size
        {18, "FFFFFFFF"},
        {45, "00"},       // digest
        {59, "00"},       // packed bytes
        {67, "FFFFFF7F"}, // key length
        {72, "FFFFFFFF"}, // record offset
    };
    for (const auto& Case : Cases) {
        TBytes Damaged = PlainArchive;
        std::ranges::copy(HexBytes(Case.Hex), Damaged.begin() + Case.Offset);
        ASSERT_TRUE(WriteFile(File, Damaged));
        EXPECT_EQ(Archive.ReadRecord("k").has_value(), Case.Readable) << Case.Hex << " at " << Case.Offset;
    }
}

TEST_F(ArchiveDb, AFileThatIsNoArchiveIsNotWrittenOver)
{
    ASSERT_TRUE(WriteFile(File, Abc));
    EXPECT_FALSE(Archive.Update());
    EXPECT_FALSE(Write("a", "1"));
    EXPECT_EQ(ReadFile(File), Abc);
}

TEST_F(ArchiveDb, NothingIsLostWhenAChangeIsCutShort)
{
    ASSERT_TRUE(Archive.Update() && Write("a", "1") && Write("b", "2"));
    ExpectNothingLost(File, [&] { return Write("c", "3"); });
    ExpectNothingLost(File, [&] { return Write("a", "new"); });
    ExpectNothingLost(File, [&] { return Archive.RemoveRecord("b"); });
    EXPECT_EQ(Listing(), "c=3 a=new ");
    ExpectNothingLost(File, [&] { return Archive.WriteArchive(PinnedRecords); });
}

TEST_F(ArchiveDb, LinksReachSecureRecordsAndPlainFiles)
{
    TArchiveAccess Access(Folder.Path);
    {
        const TAuthorization Authorization(Access.Auth, Archive);
        ASSERT_TRUE(Archive.Update() && Write("k", "abc"));
    }
    EXPECT_EQ(Access.Read("/test.data | k"), Abc);
    EXPECT_EQ(Access.Read(" \\test.data|K "), Abc);
    EXPECT_EQ(Access.Read("/test.data"), ReadFile(File));
    EXPECT_FALSE(Access.Read("/test.data | other"));
    EXPECT_FALSE(Access.Read("/missing.data | k"));
    EXPECT_FALSE(FileExists(Folder / "missing.data"));
    EXPECT_FALSE(IsArchiveLink("|ab") || IsArchiveLink("ab|"));

    EXPECT_EQ(Access.Read(Archive, "k"), Abc);
    EXPECT_FALSE(Archive.ReadRecord("k"));
}

TEST(ArchiveData, InflatingStopsAtTheCapacityButAllowsTheBestPacking)
{
    const TBytes Zeros(8'000'000);
    const TBytes Packed = CompressData(Zeros, TPackLevel::Smallest).value();
    EXPECT_TRUE(DecompressData(Packed, Zeros.size()) == Zeros);
    EXPECT_FALSE(DecompressData(Packed, Zeros.size() - 1).has_value());
}

} // namespace
