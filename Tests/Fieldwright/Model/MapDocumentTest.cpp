#include "Fieldwright/Model/MapDocument.h"
#include "Fieldwright/Model/CommandLine.h"
#include "Fieldwright/Model/DisplaceUtils.h"
#include "Fieldwright/Model/MapTools.h"
#include "Fieldwright/Model/Sketch.h"
#include "Fieldwright/Model/WeightText.h"
#include "Support/NothingLost.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace Fieldwright;

TEST(MapDocument, AFailedCommandKeepsTheMapAndItsFileName)
{
    const TTemporaryFolder Folder;
    TRandom Random(1);
    TMapDocument Document(Random, true);
    EXPECT_EQ(Document.SaveMap(Folder / "good.map").Message, "Map saved successfully.");
    const TBytes Before = WriteCombatMap(Document.Map);

    TBytes Cut = WriteCombatMap(BlueMap({2, 2}));
    Cut.pop_back();
    ASSERT_TRUE(WriteFile(Folder / "cut.map", Cut));
    EXPECT_EQ(Document.Open(Folder / "cut.map").Message, "Error reading from file.");
    EXPECT_EQ(Document.Open(Folder / "none.map").Message, "Cannot open file for reading.");
    EXPECT_EQ(WriteCombatMap(Document.Map), Before);

    EXPECT_EQ(Document.SaveMap(Folder / "none/new.map").Message, "Cannot open file for writing.");
    EXPECT_EQ(Document.MapFileName(), Folder / "good.map");
}

TEST(MapDocument, IsModifiedByWhatTheNextSaveWouldWriteUntilASaveSucceeds)
{
    const TTemporaryFolder Folder;
    TRandom Random(1);
    TMapDocument Document(Random, true);
    TMapTools Tools(Document.Map);
    EXPECT_FALSE(Document.Modified());

    Tools.SelectBrush(TBrush::Cells);
    Tools.BeginStroke({0, 0});
    Tools.EndStroke();
    EXPECT_TRUE(Document.Modified());
    EXPECT_FALSE(Document.SaveMap(Folder / "none/isle.map").Succeeded);
    EXPECT_TRUE(Document.Modified());
    ASSERT_TRUE(Document.SaveMap(Folder / "isle.map").Succeeded);
    EXPECT_FALSE(Document.Modified());

    DisplaceMap(Document.Map, TDisplaceCommand::MoveCellsRight);
    EXPECT_TRUE(Document.Modified());
    ASSERT_TRUE(Document.Open(Folder / "isle.map").Succeeded);
    EXPECT_FALSE(Document.Modified());

    Document.Map.Floors.Add(Random);
    Document.New("Reef", "", {4, 4});
    EXPECT_FALSE(Document.Modified());
}

TEST(MapDocument, IsNotModifiedByWhatEverySaveRedrawsOrDropsAnyway)
{
    const TTemporaryFolder Folder;
    TCombatMap Reef = BlueMap({3, 1});
    TRandom Random(1);
    Reef.Floors.Add(Random);
    Reef.Cells[{1, 0}].Floor = 0;
    Reef.Cells[{2, 0}].Present = false;
    ASSERT_TRUE(WriteFile(Folder / "reef.map", WriteCombatMap(Reef)));
    TMapDocument Document(Random, true);
    ASSERT_TRUE(Document.Open(Folder / "reef.map").Succeeded);

    EXPECT_FALSE(Document.SaveMap(Folder / "none/reef.map").Succeeded);
    EXPECT_FALSE(Document.Modified()) << "the repair before the failed write drew the hole and the floor anew";
    Document.Map.Origins.push_back({{2, 0}});
    EXPECT_FALSE(Document.Modified()) << "an origin on a hole is not saved";
    Document.Map.Origins.push_back({{0, 0}});
    EXPECT_TRUE(Document.Modified());
}

TEST(MapDocument, AnInterruptedSaveLeavesTheOldFile)
{
    const TTemporaryFolder Folder;
    ASSERT_TRUE(WriteFile(Folder / "isle.map", WriteCombatMap(BlueMap({2, 2}))));
    TRandom Random(1);
    TMapDocument Document(Random, false);

    // Any other message counts as a claim of success.
    ExpectNothingLost(Folder / "isle.map",
                      [&] { return Document.SaveMap(Folder / "isle.map").Message != "Error writing to file."; });
}

TEST(MapDocument, ReportsDamageAndRepairsCellsUnlessToldNotTo)
{
    const TTemporaryFolder Folder;
    TCombatMap Damaged = BlueMap({2, 1});
    Damaged.Cells[{0, 0}].Kind = TCellKind::SlotRing;
    Damaged.Origins = {{{1, 0}}, {{2, 0}}, {{0, 5}}};
    ASSERT_TRUE(WriteFile(Folder / "damaged.map", WriteCombatMap(Damaged)));

    TRandom Random(1);
    TMapDocument Fixing(Random, true);
    EXPECT_EQ(Fixing.Open(Folder / "damaged.map").Message, "Map had 1 corrupted cells and 2 invalid origins.");
    EXPECT_EQ(Sketch(Fixing.Map), "77");

    TMapDocument Keeping(Random, false);
    EXPECT_EQ(Keeping.Open(Folder / "damaged.map").Message, "Map had 0 corrupted cells and 2 invalid origins.");
    EXPECT_EQ(Sketch(Keeping.Map), "o7");
}

TEST(CommandLine, TakesSwitchesInAnyCaseAndTheLastFileWhole)
{
    const std::string LongName = std::string(300, 'm') + ".map";
    const TCommandLine Parsed = ParseCommandLine(std::vector<std::string>{"a.map", "-NOFIX", LongName, "word"});
    EXPECT_EQ(Parsed.MapFileName, std::filesystem::current_path() / LongName);
    EXPECT_FALSE(Parsed.FixEnabled);
    EXPECT_FALSE(Parsed.EditMode);
    EXPECT_TRUE(ParseCommandLine(std::vector<std::string>{"-Edit"}).EditMode);
}

TEST(WeightText, OnlyFiniteNumbersFromZeroUpAreWeights)
{
    const std::pair<const char*, const char*> Cases[] = {{"0.250", "0.25"}, {"20", "20.0"}, {"0", "0.0"},
                                                         {"-2", "1.0"},     {"inf", "1.0"}, {"nan", "1.0"},
                                                         {"1e39", "1.0"},   {"", "1.0"}};
    for (const auto& [Typed, Shown] : Cases)
        EXPECT_EQ(FormatWeight(ParseWeight(Typed)), Shown) << Typed;
}
