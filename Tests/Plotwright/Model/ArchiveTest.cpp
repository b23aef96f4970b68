#include "Plotwright/Model/ArchiveUtils.h"
#include "Plotwright/Model/MapFilter.h"
#include "Plotwright/Model/MapRepository.h"
#include "Plotwright/Model/ScenarioDocument.h"
#include "Support/NothingLost.h"
#include "Support/Scenarios/SampleScenario.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Plotwright;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ScenarioArchive : public testing::Test {
protected:
    ScenarioArchive() { EXPECT_TRUE(Document.Open(Archive).Succeeded()); }

    TPath NewFile(const TPath& Name, TByteView Bytes)
    {
        EXPECT_TRUE(WriteFile(Folder / Name, Bytes));
        return Folder / Name;
    }

    TTemporaryFolder Folder;
    const TSampleScenario Sample;
    const TPath Archive = Sample.Write(Folder.Path);
    TScenarioDocument Document;
    TMapRepository Repository{Archive, Document.MapList};
};

} // namespace

TEST_F(ScenarioArchive, SavingLosesNothingAndKeepsTheOtherRecords)
{
    Document.Map.Header.Title = "Þórsmörk 海";
    ExpectNothingLost(Archive, [&] { return Document.Save().Succeeded(); });

    TScenarioDocument Reopened;
    ASSERT_TRUE(Reopened.Open(Archive).Succeeded());
    EXPECT_TRUE(Reopened.Map == Document.Map);
    EXPECT_EQ(Reopened.MapList.Count(), 4);
    EXPECT_EQ(LoadRecord(Archive, BannerRecordKey), Sample.Banner);
}

TEST_F(ScenarioArchive, IsModifiedByTheWorldMapAloneUntilItIsStored)
{
    EXPECT_FALSE(Document.Modified());
    Document.Map.Header.Title = "Þórsmörk";
    EXPECT_TRUE(Document.Modified());
    EXPECT_FALSE(Document.SaveAs(Folder / "missing" / "New.mini").Succeeded());
    EXPECT_TRUE(Document.Modified());
    EXPECT_TRUE(Document.Save().Succeeded());
    EXPECT_FALSE(Document.Modified());

    TRandom Random(1);
    Document.Map.AddRegion(Random);
    EXPECT_TRUE(Document.Modified());
    EXPECT_TRUE(Document.Open(Archive).Succeeded());
    EXPECT_FALSE(Document.Modified());
    Document.Map.AddRegion(Random);
    EXPECT_TRUE(Document.New(Folder / "New.mini").Succeeded());
    EXPECT_FALSE(Document.Modified());

    TSampleScenario Locked;
    Locked.Header.Locked = true;
    Document.Map.AddRegion(Random);
    EXPECT_FALSE(Document.Open(Locked.Write(Folder.Path, "Locked.mini")).Succeeded());
    EXPECT_FALSE(Document.Modified()) << "what a locked scenario leaves is nobody's work";
}

TEST_F(ScenarioArchive, AFileIsReplacedOnlyByAFinishedNewArchive)
{
    const TOutcome Failed = Document.New(Folder / "missing" / "New.mini");
    EXPECT_EQ(Failed.Status, "There were errors saving game content.");
    EXPECT_TRUE(Document.Map == Sample);
    EXPECT_EQ(Document.Archive(), Archive);

    ExpectNothingLost(Archive, [&] { return Document.New(Archive).Succeeded(); });
    EXPECT_TRUE(ReadScenarioFromArchive(Archive) == TScenario{.Cells = TGrid<TScenarioCell>({8, 8})});
    EXPECT_EQ(Document.MapList.Count(), 0);
    EXPECT_FALSE(LoadRecord(Archive, "field2.map"));
}

TEST_F(ScenarioArchive, AFailedOpenChangesNothing)
{
    const TPath BadWorld = Folder / "BadWorld.mini";
    const TPath BadMap = Sample.Write(Folder.Path, "BadMap.mini");
    ASSERT_TRUE(StoreRecord(BadWorld, ScenarioRecordKey, AsBytes("short"), TRecordType::Data));
    ASSERT_TRUE(StoreRecord(BadMap, "bad.map", AsBytes("short"), TRecordType::Data));

    EXPECT_THAT(Document.Open(BadMap).Errors, ElementsAre("Cannot read map list from the archive."));
    EXPECT_THAT(Document.Open(BadWorld).Errors, ElementsAre("Cannot read the game contents."));
    EXPECT_EQ(Document.Archive(), Archive);
    EXPECT_TRUE(Document.Map == Sample);
    EXPECT_EQ(Document.MapList.Count(), 4);
}

TEST_F(ScenarioArchive, AddTakesOnlyReadableMapsAndReplacesOneOfTheSameName)
{
    const TBytes Map = WriteCombatMap(MakeSampleMap(5));
    const TOutcome Outcome = Repository.Add({NewFile("FIELD2.MAP", Map), NewFile("minimap.data", Map),
                                             NewFile("text.map", AsBytes("no map")), NewFile("isle.map", Map)});

    EXPECT_EQ(Outcome.Status, "Added 2 file(s).");
    EXPECT_THAT(Outcome.Errors, ElementsAre("Cannot add \"minimap.data\".", "Cannot add \"text.map\"."));
    EXPECT_EQ(Document.MapList.Count(), 5);
    EXPECT_EQ(LoadRecord(Archive, "field2.map"), Map);

    ASSERT_TRUE(StoreRecord(Archive, "bad.map", AsBytes("short"), TRecordType::Data));
    EXPECT_EQ(Repository.Add({Folder / "isle.map"}).Status, "Archive contains one or more invalid maps.");
    EXPECT_EQ(Repository.Remove({"bad.map", "gone.map", "isle.map"}).Status, "Removed 2 file(s).");
    EXPECT_EQ(Document.MapList.Count(), 4);
}

TEST_F(ScenarioArchive, ExtractStaysInItsFolderAndSparesAFileItCannotReplace)
{
    const TPath Target = Folder / "out";
    const TMapKeys Keys{"../up.map", "..\\back.map", (Folder / "rooted.map").string(), "gone.map"};
    ASSERT_TRUE(EnsureFolder(Target));
    for (const std::string& Key : std::span(Keys).first(3))
        ASSERT_TRUE(StoreRecord(Archive, Key, AsBytes("map"), TRecordType::Data));
    const TPath Spared = NewFile("out/gone.map", AsBytes("mine"));

    EXPECT_EQ(Repository.Extract(Keys, Target).Status, "Extracted 3 file(s).");
    for (const char* Name : {"up.map", "back.map", "rooted.map"})
        EXPECT_TRUE(FileExists(Target / Name) && !FileExists(Folder / Name)) << Name;
    EXPECT_EQ(AsText(ReadFile(Spared).value()), "mine");
}

TEST_F(ScenarioArchive, AnEditedCopyIsRemovedUnlessItHoldsWorkThatCouldNotBeStored)
{
    TPath Copy;
    const auto Edit = [&](const std::string& Key, const std::function<bool()>& Work) {
        return Repository.Edit(Key, [&](const TPath& File) {
            Copy = File;
            return Work();
        });
    };

    EXPECT_THAT(Edit("gone.map", {}).Errors, ElementsAre("Cannot extract map file for editing."));
    EXPECT_FALSE(Edit("field2.map", [] { return false; }).Succeeded());
    EXPECT_EQ(Copy.extension(), ".tmp");
    EXPECT_FALSE(FileExists(Copy));

    EXPECT_TRUE(Edit("field2.map", [&] { return WriteFile(Copy, WriteCombatMap(MakeSampleMap(7))); }).Succeeded());
    EXPECT_EQ(Document.MapList.GetItem(Document.MapList.IndexOfFile("field2.map"))->OriginCount, 7);
    EXPECT_FALSE(FileExists(Copy));

    const TOutcome Lost = Edit("field2.map", [&] { return WriteFile(Archive, AsBytes("ruined")); });
    EXPECT_THAT(Lost.Errors, ElementsAre(HasSubstr(Copy.string())));
    EXPECT_EQ(Lost.Status, "The map has not been updated.");
    EXPECT_TRUE(RemoveFile(Copy));
    EXPECT_THAT(Repository.Remove({"field2.map"}).Errors, ElementsAre("Cannot open archive for writing."));
}

TEST(MapFilter, EveryCheckedFieldMustMatchAndOnlyASensibleNumberCounts)
{
    const TMapItem Map{.Name = "Île Verte", .Author = "Ana", .Key = "verte.map", .OriginCount = 4};
    const std::pair<TMapFilter, bool> Cases[] = {
        {{.Players = "4"}, true},
        {{.Players = "0"}, false},
        {{.Players = "40"}, true},
        {{.Players = "four"}, true},
        {{.Text = "VERT", .InName = true}, true},
        {{.Text = "île", .InName = true}, false},
        {{.Text = "île", .InName = true, .InFileName = false}, true},
        {{.Text = "vert", .InAuthor = true}, false},
        {{.Text = "nowhere", .InFileName = false}, true},
    };
    for (const auto& [Filter, Passes] : Cases)
        EXPECT_EQ(Filter.Passes(Map), Passes) << Filter.Text << Filter.Players;
}

TEST(DateText, IsPaddedAndNamesTheMonth)
{
    EXPECT_EQ(FormatDateTime(39879 + (14 * 60 + 5) / 1440.0), "07-Mar-2009, 14:05");
    EXPECT_EQ(FormatDateTime(45657), "31-Dec-2024, 00:00");
}
