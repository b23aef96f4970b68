#include "Shared/Settings/GameKeyCodes.h"

#include "Platform/Store/UserStore.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

class KeyCodes : public testing::Test {
protected:
    std::string StoredText() const { return std::string(AsText(ReadFile(File).value())); }

    TTemporaryFolder Folder;
    const TPath File = Folder / "new folder/user.conf";
    TUserStore Store{File};
    TKeyCodes Codes;
};

TEST_F(KeyCodes, SavingLeavesJustTheHeldCodesInLowerCase)
{
    ASSERT_TRUE(Store.Write("KeyCodes", {{"Total", "5"}, {"Key004", "stale"}, {"Foreign", "x"}}));
    ASSERT_TRUE(Store.Write("Other", {{"Kept", "yes"}}));
    for (const char* Code : {"Tower", "", "bay", "TOWER"})
        Codes.AddKey(Code);
    Codes.SaveToRegistry(Store);
    EXPECT_EQ(StoredText(), "[KeyCodes]\nKey000=bay\nKey001=tower\nTotal=2\n\n[Other]\nKept=yes\n");
}

TEST_F(KeyCodes, OddCodesComeBack)
{
    const auto OddCodes = {"a, b", "@Home", "x=\"y\";", "Café"};
    for (const char* Code : OddCodes)
        Codes.AddKey(Code);
    Codes.SaveToRegistry(Store);

    // A copy has to be parsed; the file itself would be answered from memory.
    std::filesystem::copy_file(File, Folder / "copy.conf");
    TKeyCodes Later;
    Later.LoadFromRegistry(TUserStore(Folder / "copy.conf"));
    for (const char* Code : OddCodes)
        EXPECT_TRUE(Later.HasKey(Code)) << Code;
    EXPECT_FALSE(Later.HasKey("a"));
}

TEST_F(KeyCodes, TheTotalLimitsWhatIsReadWhateverItSays)
{
    Codes.LoadFromRegistry(Store);
    EXPECT_FALSE(FileExists(File));

    for (const auto& [Total, Count] : {std::pair{"2147483647", 3}, {"3", 2}, {"2", 1}, {"-1", 0}, {"many", 0}}) {
        ASSERT_TRUE(Store.Write(
            "KeyCodes",
            {{"Total", Total}, {"Key000", "a"}, {"Key002", "b"}, {"Key1000", "c"}, {"Key1", "d"}, {"K", "e"}}));
        TKeyCodes Loaded;
        Loaded.LoadFromRegistry(Store);
        EXPECT_EQ(Loaded.Count(), Count) << Total;
    }
}

} // namespace
