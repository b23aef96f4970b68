#include "Shared/Archive/ArchiveDb.h"
#include "Shared/Maps/MapList.h"
#include "Support/Scenarios/SampleScenario.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

/// Literal bytes, then so many zeros.
struct TPiece {
    TBytes Bytes;
    int Zeros = 0;
};

TBytes Join(std::initializer_list<TPiece> Pieces)
{
    TBytes Joined;
    for (const TPiece& Piece : Pieces) {
        Joined.insert(Joined.end(), Piece.Bytes.begin(), Piece.Bytes.end());
        Joined.resize(Joined.size() + Piece.Zeros);
    }
    return Joined;
}

const TBytes PinnedBytes = Join({
    {{64, 0, 2, 0, 'A', 0, 0xAC, 0x20}, 124}, // title
    {{64, 0, 1, 0, 'B', 0}, 126},             // author
    {{5, 9, 3, 0xFF, 4, 1}},                  // wizards, triumphs, magic, rewards, team size, humans
    {{32, 0, 1, 0, 'p'}, 31},
    {{32, 0, 1, 0, 'g'}, 31},
    {{32, 0, 1, 0, 's'}, 31},
    {{0xFF, 4}},    // not locked, harder
    {{3, 0, 1, 0}}, // size
    {{0, 0, 0, 0, 224, 2, 0, 4}},
    {{1, 0, 0, 0, 255, 0, 0, 0xFF}},
    {{2, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF}},
    {{1, 0, 0x12, 0x30, 0x20, 0x10, 0xFF}}, // one region: land colours, colour
    {{64, 0, 1, 0, 'h', 0}, 126},
    {{1, 1, 0, 0, 0, 5, 0, 0, 0, 'a', '.', 'm', 'a', 'p'}},
});

constexpr int SizeOffset = 380;
constexpr int FirstCellOffset = SizeOffset + 4;
constexpr int ParticipationOffset = 547;

TScenario PinnedScenario()
{
    TScenario Scenario{
        .Header = {"A€", "B", 5, 9, TInitialMagic::Intermediate, -1, 4, 1, "p", "g", "s", false,
                   TScenarioDifficulty::Harder},
        .Cells = DrawWorldMap({"20."}),
    };
    Scenario.Cells[{0, 0}] = {true, true, 2, ItemExtraTriumph};
    Scenario.Regions.Add({0x12, 0xFF102030, "h", TParticipation::Minimal, {"a.map"}});
    return Scenario;
}

std::optional<TScenario> ReadPatched(int Offset, const TBytes& Patch)
{
    TBytes Bytes = PinnedBytes;
    std::ranges::copy(Patch, Bytes.begin() + Offset);
    return ReadScenario(Bytes);
}

std::vector<std::string> KeysOf(const TMapList& List)
{
    std::vector<std::string> Keys;
    for (const TMapItem& Item : List)
        Keys.push_back(Item.Key);
    return Keys;
}

TEST(ScenarioFormat, KeepsItsBytes)
{
    EXPECT_EQ(WriteScenario(PinnedScenario()), PinnedBytes);
    EXPECT_EQ(ReadScenario(PinnedBytes), PinnedScenario());
}

TEST(ScenarioFormat, RefusesCutRecordsAndImpossibleGrids)
{
    for (std::size_t Length = 0; Length < PinnedBytes.size(); ++Length)
        EXPECT_FALSE(ReadScenario(TByteView(PinnedBytes).first(Length))) << Length;

    EXPECT_FALSE(ReadPatched(SizeOffset, {0xFE, 0xFF, 0xFE, 0xFF})) << "far more cells than bytes";
    EXPECT_FALSE(ReadPatched(SizeOffset, {0xFF, 0xFF, 0, 0})) << "no width";
    EXPECT_FALSE(ReadPatched(FirstCellOffset, {3})) << "a cell outside";
}

TEST(ScenarioFormat, BringsStrayValuesIntoRange)
{
    const auto FirstCell = [](int Field, std::uint8_t Value) {
        return ReadPatched(FirstCellOffset + Field, {Value}).value().Cells[{0, 0}];
    };
    EXPECT_FALSE(FirstCell(4, 127).Present);
    EXPECT_TRUE(FirstCell(4, 128).Present);
    EXPECT_FALSE(FirstCell(4, 225).StartMark);
    EXPECT_EQ(FirstCell(7, 9).Item, ItemGuardianAlly);
    EXPECT_EQ(FirstCell(7, 10).Item, NoItem);

    const TRegions Regions = ReadPatched(ParticipationOffset, {3}).value().Regions;
    EXPECT_EQ(Regions.GetRegion(0)->Participation, TParticipation::Never);
    EXPECT_EQ(Regions.GetColor(2), NeutralRegionColor);
}

TEST(MapList, SortsByOriginsNameAndAuthorAndStopsAtADamagedMap)
{
    const auto Map = [](int Origins, const char* Name, const char* Author) {
        TCombatMap Result = MakeSampleMap(Origins);
        Result.Name = Name;
        Result.Author = Author;
        return Result;
    };
    // A second origin on one cell seats nobody, so it is not counted.
    TCombatMap Crowded = Map(3, "Alder", "Ann");
    Crowded.Origins.push_back(Crowded.Origins.front());
    TSampleScenario Sample;
    Sample.Maps = {{"a.map", Crowded},
                   {"b.MAP", Map(2, "Cedar", "Ann")},
                   {"c.map", Map(2, "birch", "Zoe")},
                   {"d.map", Map(2, "Birch", "max")},
                   {"e.txt", Map(2, "Elm", "Ann")}};
    const TTemporaryFolder Folder;
    const TPath File = Sample.Write(Folder.Path);

    TMapList List;
    ASSERT_TRUE(List.LoadFromArchive(File));
    EXPECT_THAT(KeysOf(List), testing::ElementsAre("d.map", "c.map", "b.MAP", "a.map"));
    EXPECT_EQ(List.IndexOfFile("B.map"), 2);
    EXPECT_EQ(List.GetItem(3)->OriginCount, 3);

    ASSERT_TRUE(TASDb(File, TOpenMode::OpenOrCreate).WriteRecord("f.map", AsBytes("no map"), TRecordType::Data));
    EXPECT_FALSE(List.LoadFromArchive(File));
    EXPECT_EQ(List.Count(), 4);
    EXPECT_FALSE(List.LoadFromArchive(Folder / "missing.mini"));
    EXPECT_EQ(List.Count(), 0);
}

} // namespace
