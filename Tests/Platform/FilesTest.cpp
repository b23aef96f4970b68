#include "Platform/Files.h"

#include "Support/NothingLost.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

namespace Disk = std::filesystem;

TEST(Files, NothingIsLostWhenAWriteIsCutShort)
{
    const TTemporaryFolder Folder;
    const TPath File = Folder / "file";
    ASSERT_TRUE(WriteFile(File, AsBytes("old")));
    ExpectNothingLost(File, [&] { return WriteFile(File, TBytes(100'000, 7)); });
}

TEST(Files, ReplacingKeepsLinksAndPermissions)
{
    const TTemporaryFolder Folder;
    const Disk::perms Private = Disk::perms::owner_read | Disk::perms::owner_write;
    ASSERT_TRUE(WriteFile(Folder / "file", AsBytes("old")));
    Disk::permissions(Folder / "file", Private);
    Disk::create_symlink("file", Folder / "link");

    ASSERT_TRUE(WriteFile(Folder / "link", TBytes{1}));
    EXPECT_EQ(ReadFile(Folder / "file"), TBytes{1});
    EXPECT_EQ(Disk::status(Folder / "file").permissions(), Private);
}

TEST(Files, WhatIsNoFileIsNeitherReadNorWritten)
{
    const TTemporaryFolder Folder;
    ASSERT_TRUE(EnsureFolder(Folder / "folder"));
    EXPECT_FALSE(ReadFile(Folder / "folder"));
    EXPECT_FALSE(WriteFile(Folder / "folder", TBytes{1}));
    EXPECT_EQ(TryWriteFile(Folder / "missing/file", TBytes{1}), std::errc::no_such_file_or_directory);
}

TEST(Files, StoredNamesUseEitherSeparator)
{
    EXPECT_EQ(PathBelow("/game", "\\saved\\game1.sav"), "/game/saved/game1.sav");
    EXPECT_EQ(PathBelow("/game", "/media.data"), "/game/media.data");
    EXPECT_TRUE(IsBareFileName("a b.map"));
    for (const char* Name : {"", "..", "../a.map", "a\\b.map"})
        EXPECT_FALSE(IsBareFileName(Name)) << Name;
}

} // namespace
