#include "Shared/Settings/GameSettings.h"

#include "Support/NothingLost.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

const TGameSettings Unusual{TProviderKind::DirectX7, 1, {1024, 768}, true, false, false, "/R&B/", false, true};

TGameSettings Loaded(std::string_view Text, TGameSettings Settings = {})
{
    Settings.LoadFromBytes(AsBytes(Text));
    return Settings;
}

std::string Saved(const TGameSettings& Settings)
{
    const TTemporaryFolder Folder;
    EXPECT_FALSE(Settings.Save(Folder.Path));
    return std::string(AsText(ReadFile(Folder / "settings.cfg").value()));
}

TEST(GameSettings, TheFileHasExactlyThisForm)
{
    const std::string Full = "<config>\r\n"
                             " <display provider=\"dx7\" adapter=\"1\" width=\"1024\" height=\"768\""
                             " windowed=\"true\" vsync=\"false\" bitdepth=\"low\" />\r\n"
                             " <music folder=\"/R&B/\" />\r\n"
                             " <multicore support=\"no\" />\r\n"
                             " <quality mode=\"low\" />\r\n"
                             "</config>\r\n";
    EXPECT_EQ(Saved(Unusual), Full);
    EXPECT_EQ(Loaded(Full), Unusual);

    const std::string Least = "<config>\r\n"
                              " <display windowed=\"false\" vsync=\"true\" />\r\n"
                              " <multicore support=\"yes\" />\r\n"
                              "</config>\r\n";
    EXPECT_EQ(Saved({}), Least);
    EXPECT_EQ(Saved({.Resolution = {800, 600}}), Least);
}

TEST(GameSettings, ADisplayElementSetsAllItsValues)
{
    constexpr TPoint Default{800, 600};
    const std::pair<std::string, TGameSettings> Cases[] = {
        {"provider='ogl'", {.ProviderKind = TProviderKind::OpenGL, .Resolution = Default}},
        {"provider='DX7' bitdepth='LOW'", {.Resolution = Default, .HighBitDepth = false}},
        {"Width='1024' height='tall' adapter='first' vsync='0'", {.Resolution = Default}},
        {"width='0' height='16384' windowed='Yes'", {.Resolution = {800, 16384}, .Windowed = true}},
        {"width='1' height='16385'", {.Resolution = {1, 600}}},
    };
    const TGameSettings Before{TProviderKind::Software, 3, {1, 1}, true, false, false};
    for (const auto& [Attributes, Expected] : Cases)
        EXPECT_EQ(Loaded("<CONFIG><Display " + Attributes + "/></CONFIG>", Before), Expected) << Attributes;
}

TEST(GameSettings, EveryRendererCodeHasAName)
{
    const std::pair<int, std::string_view> Cases[] = {{0, "soft"}, {1, "ogl"}, {2, "dx7"}, {3, "dx9"}, {7, "dx9"}};
    for (const auto& [Code, Name] : Cases)
        EXPECT_EQ(ProviderToText(static_cast<TProviderKind>(Code)), Name) << Code;
}

TEST(GameSettings, WhatIsNotUnderstoodChangesNothing)
{
    for (const char* Text : {"", "<config><display", "<other><display/></other>",
                             "<config><multicore/><group><display/></group></config>"})
        EXPECT_EQ(Loaded(Text, Unusual), Unusual) << Text;
}

TEST(GameSettings, AnyMusicFolderSurvivesAndGainsASeparator)
{
    for (const char* Folder : {"/12\" mixes/", "/it's <\"live\">/", "/a&quot;b&#38;c&amp;d&\"/", "/two  \tblanks é/"})
        EXPECT_EQ(Loaded(Saved({.MusicFolder = Folder})).MusicFolder, Folder);
    EXPECT_EQ(Loaded(Saved({.MusicFolder = "D:\\Songs"})).MusicFolder, "D:\\Songs\\");
    EXPECT_EQ(Loaded(Saved({.MusicFolder = "/songs"})).MusicFolder, "/songs/");
}

TEST(GameSettings, NothingIsLostWhenSavingIsCutShort)
{
    const TTemporaryFolder Folder;
    EXPECT_FALSE(TGameSettings::SettingsExist(Folder.Path));
    ASSERT_FALSE(TGameSettings().Save(Folder.Path));
    EXPECT_TRUE(TGameSettings::SettingsExist(Folder.Path));
    ExpectNothingLost(Folder / "settings.cfg", [&] { return !Unusual.Save(Folder.Path); });
}

} // namespace
