#include "Shared/Maps/MapRepair.h"

#include <gmock/gmock.h>
#include <limits>

namespace {

constexpr std::size_t SizeOffset = 270;
constexpr std::size_t FirstCellOffset = 274;

TCombatMap PlainMap(TPoint Size)
{
    return {.Cells = TGrid<TMapCell>(Size, {.Color = CellColor::Blue})};
}

TCombatMap FurnishedMap()
{
    TCombatMap Map = PlainMap({3, 2});
    Map.Name = "Þórsmörk";
    Map.BombStrength = 300;
    Map.Cells[{1, 0}] = {.Present = false, .WallMark = true};
    Map.Cells[{2, 0}] = {.Present = false, .SolidWallMark = true};
    Map.Cells[{0, 1}] = {.Kind = TCellKind::Artifact, .Color = 8, .Variant = 5};
    Map.Cells[{1, 1}] = {.Floor = 0};
    Map.Floors = TMapFloors({{"Рифы", {{{3, 0.25f}, {7, 2}}}, TFillMethod::Bunches, 0x80123456}});
    Map.Origins = {{{2, 1}, TOriginType::Golem}};
    return Map;
}

} // namespace

TEST(CombatMap, IsStoredByteForByte)
{
    TCombatMap Map = PlainMap({1, 1});
    Map.Cells[{0, 0}] = {.Present = false, .WallMark = true, .SolidWallMark = true, .HasGem = true, .Variant = 4};
    EXPECT_EQ(WriteCombatMap(Map).size(), 289u);

    Map.Floors = TMapFloors({{"", {{{3, 1}}}, TFillMethod::Spread, 0xFF102030}});
    Map.Origins = {{{258, 7}, TOriginType::Wizard}};
    const TBytes Bytes = WriteCombatMap(Map);
    EXPECT_EQ(TBytes(Bytes.begin() + 264, Bytes.begin() + 299),
              (TBytes{20, 0,    12,   0, 16, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0xA0, 0,    0xFF, 4,
                      0,  0xFF, 0xFF, 1, 0,  1, 0, 0, 0, 3, 0, 0, 0, 0, 0,    0x80, 0x3F}));
    EXPECT_EQ(TBytes(Bytes.begin() + 299 + 132, Bytes.end()), (TBytes{1, 0x30, 0x20, 0x10, 0xFF, 1, 0, 1, 2, 1, 7, 0}));
}

TEST(CombatMap, ReadsBackWhatWasWritten)
{
    const TCombatMap Map = FurnishedMap();
    const auto Read = ReadCombatMap(WriteCombatMap(Map));
    ASSERT_TRUE(Read);
    EXPECT_EQ(Read->Cells, Map.Cells);
    EXPECT_EQ(WriteCombatMap(*Read), WriteCombatMap(Map));
}

TEST(CombatMap, RefusesWhatIsNotAWholeMap)
{
    const TBytes Whole = WriteCombatMap(FurnishedMap());
    for (std::size_t Length = 0; Length < Whole.size(); ++Length)
        EXPECT_FALSE(ReadCombatMap(TByteView(Whole).first(Length))) << Length;

    const std::pair<std::size_t, TBytes> Damages[] = {{SizeOffset, {0xFE, 0xFF, 0xFE, 0xFF}},
                                                      {SizeOffset, {0xFF, 0xFF, 0xFF, 0xFF}},
                                                      {SizeOffset, {0, 0}},
                                                      {FirstCellOffset, {3, 0}}};
    for (const auto& [Offset, Patch] : Damages) {
        TBytes Bytes = Whole;
        std::ranges::copy(Patch, Bytes.begin() + static_cast<int>(Offset));
        EXPECT_FALSE(ReadCombatMap(Bytes));
    }
}

TEST(CombatMap, ReadsEnumerationsAndWeightsIntoRange)
{
    TCombatMap Map = PlainMap({1, 1});
    Map.Cells[{0, 0}].Kind = TCellKind{9};
    const float Infinity = std::numeric_limits<float>::infinity();
    Map.Floors =
        TMapFloors({{"", {{{9, 1}, {-1, 1}, {1, -2}, {2, Infinity}, {3, std::nanf("")}, {4, 0}}}, TFillMethod{7}}});
    Map.Origins = {{{0, 0}, TOriginType{3}}};

    const TCombatMap Read = ReadCombatMap(WriteCombatMap(Map)).value();
    EXPECT_EQ((Read.Cells[{0, 0}].Kind), TCellKind::Color);
    EXPECT_EQ(Read.Floors.GetItem(0)->Weights, (TIntProbList{{{4, 0}}}));
    EXPECT_EQ(Read.Floors.GetItem(0)->Method, TFillMethod::Regular);
    EXPECT_EQ(Read.Origins[0].Type, TOriginType::Anyone);
}

TEST(MapRepair, CountsEachFaultOnceAndLeavesNone)
{
    using enum TCellKind;
    const struct {
        TMapCell Cell;
        int Faults;
        TCellKind Becomes;
    } Cases[] = {
        {{.Floor = 3}, 1, Color},
        {{.Kind = Artifact, .Color = 2, .Floor = 0}, 0, Color},
        {{.HasGem = true, .Color = 9, .Variant = 5}, 2, Color},
        {{.Kind = SlotRing, .Color = 1}, 1, Color},
        {{.Kind = Artifact, .Variant = 5}, 1, Artifact},
        {{.Kind = Artifact, .Color = 1, .Variant = 6}, 1, Color},
        {{.Kind = SlotCentre, .Color = 1, .Variant = 9}, 6, SlotCentre},
        {{.Kind = SlotCentre, .Variant = 10}, 8, SlotCentre},
        {{.Present = false, .Color = 77, .Floor = 5}, 0, Color},
    };
    TRandom Random(1);
    for (const auto& Case : Cases) {
        TCombatMap Map = PlainMap({3, 3});
        Map.Floors.Add(Random);
        Map.Cells[{0, 1}] = {.Floor = 0};
        Map.Cells[{2, 1}] = {.Kind = Artifact, .Color = 0, .Variant = 5};
        Map.Cells[{1, 1}] = Case.Cell;
        EXPECT_EQ(RepairCells(Map, Random), Case.Faults) << &Case - Cases;
        EXPECT_EQ((Map.Cells[{1, 1}].Kind), Case.Becomes) << &Case - Cases;
        EXPECT_EQ(RepairCells(Map, Random), 0) << &Case - Cases;
    }
}

TEST(MapRepair, APlayableMapHasTwelveDistinctOriginsAtMost)
{
    TCombatMap Map = PlainMap({20, 1});
    for (int Index = 0; Index < 40; ++Index)
        Map.Origins.push_back({{Index / 2, 0}});
    TRandom Random(1);
    MakePlayable(Map, Random);
    ASSERT_EQ(Map.Origins.size(), 12u);
    EXPECT_EQ(Map.Origins.back().Pos, (TPoint{11, 0}));
}
