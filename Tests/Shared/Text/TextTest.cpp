#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Text/GameMsgs.h"
#include "Shared/Text/XmlTree.h"
#include "Support/HexBytes.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TGameMessages TableOf(std::string_view Text)
{
    TGameMessages Table;
    Table.LoadFromBytes(AsBytes(Text));
    return Table;
}

TEST(GameMessages, LinesAreJoinedUnderTheirKey)
{
    const std::string LongLine = "[" + std::string(254, 'x') + "]";
    const TGameMessages Table = TableOf("before any key\n"
                                        " [ zebra ] ignored \r\n\tOne \r\n \n; comment\n[] two\rthree\n"
                                        "[ ]\nlost\n"
                                        "[a]\n"
                                        + LongLine + "\n[Empty]");
    EXPECT_EQ(Table.GetText("ZEBRA"), "One [] two three");
    EXPECT_EQ(Table.GetText("A"), LongLine);
    EXPECT_EQ(Table.GetText("empty"), "");
    EXPECT_EQ(Table.GetText(""), "[Missing Text]");
    EXPECT_EQ(Table.GetItems().size(), 3u);
}

TEST(GameMessages, EveryEncodingGivesTheSameText)
{
    for (const char* Hex : {"FFFE 5B00 6B00 5D00 0A00 E900", "FEFF 005B 006B 005D 000A 00E9 00", "EFBBBF 5B6B5D0A C3A9",
                            "5B6B5D0A C3A9", "5B6B5D0A E9"})
        EXPECT_EQ(TableOf(AsText(HexBytes(Hex))).GetText("k"), "é") << Hex;
}

TEST(GameMessages, LoadingAddsToTheTableAndFailingLeavesIt)
{
    const TTemporaryFolder Folder;
    ASSERT_TRUE(WriteFile(Folder / "more.txt", AsBytes("[a]\nfirst")));
    TArchiveAccess Access(Folder.Path);
    TGameMessages Table = TableOf("[b]\nsecond");

    EXPECT_TRUE(Table.LoadFromPath(Access, "/more.txt"));
    EXPECT_FALSE(Table.LoadFromPath(Access, "/wizards.data | phrases.txt"));
    EXPECT_EQ(Table.GetText("a") + Table.GetText("b"), "firstsecond");
}

TEST(GameMessages, APhraseWithWrongPlaceholdersStandsAndIsReported)
{
    TGameMessages Table = TableOf("[Moves]\n%s takes %d cells, %1.1f%%");
    std::string Faults;
    Table.OnFault = [&](std::string_view Key) { Faults.append(Key).append(" "); };

    EXPECT_EQ(Table.Format("Moves", std::string("%d Eve"), 12, 33.33f), "%d Eve takes 12 cells, 33.3%");
    EXPECT_EQ(Faults, "");
    EXPECT_EQ(Table.Format("Moves", 12, "Eve", 1.0), "%s takes %d cells, %1.1f%%");
    EXPECT_EQ(Table.Format("Other", 1), "[Missing Text]");
    EXPECT_EQ(Faults, "Moves Other ");
}

TEST(TextFormat, MalformedPlaceholdersAreRefused)
{
    for (const char* Pattern : {"%d %d", "%s", "%f", "%n", "100%", "%5", "%5.", "%999999999d", "%*d", "%1$d"})
        EXPECT_FALSE(FormatChecked(Pattern, {7})) << Pattern;
    EXPECT_EQ(FormatChecked("%03d", {7}), "007");
}

TEST(XmlTree, NamesIgnoreCaseAndBadValuesGiveDefaults)
{
    const TXmlNode Root = ParseXml(AsBytes(R"(<?xml version="1.0"?><!-- note -->
        <Spells>text<SPELL Name="Salt &amp; Sea & Sky" icon="-3" gems="3x" rare="YES" open="False"/></Spells>)"))
                              .value();
    ASSERT_EQ(Root.Children.size(), 1u);
    const TXmlNode& Spell = Root.Children[0];
    EXPECT_EQ(Root.Name + "/" + Spell.Name, "spells/spell");
    EXPECT_EQ(Spell.Text("name"), "Salt & Sea & Sky");
    EXPECT_EQ(Spell.Integer("icon", 9), -3);
    EXPECT_EQ(Spell.Integer("gems", 9), 9);
    EXPECT_TRUE(Spell.Boolean("rare", false));
    EXPECT_FALSE(Spell.Boolean("open", true));
    EXPECT_TRUE(Spell.Boolean("icon", true));
}

TEST(XmlTree, BrokenDocumentsGiveNothingAndDeepOnesDoNoHarm)
{
    for (const char* Text : {"", "just text", "<a><b></a>", "<a x=1/>"})
        EXPECT_FALSE(ParseXml(AsBytes(Text))) << Text;

    std::string Opening;
    std::string Closing;
    for (int Level = 0; Level < 200'000; ++Level) {
        Opening += "<a>";
        Closing += "</a>";
    }
    EXPECT_TRUE(ParseXml(AsBytes(Opening + Closing)));
}

} // namespace
