// The bytes of the record "minimap.data": the header, the cells, then the regions.

#include "Shared/Archive/StreamUtils.h"
#include "Shared/Maps/CellEntries.h"
#include "Shared/Maps/Scenario.h"

namespace {

constexpr int EmptyCellFlags = 0;
constexpr int PathCellFlags = 255;
constexpr int StartCellFlags = 224;
constexpr int PresentBit = 0x80;

constexpr std::size_t WorldCellEntrySize = 8;
constexpr int MaxRegions = 65535;

void WriteHeader(TBytes& Stream, const TScenarioHeader& Header)
{
    StreamWriteWideString(Stream, Header.Title, ScenarioTextLength);
    StreamWriteWideString(Stream, Header.Author, ScenarioTextLength);
    StreamWriteByteIndex(Stream, Header.WizardCount);
    StreamWriteByteIndex(Stream, Header.TriumphsToWin);
    StreamWriteByteIndex(Stream, static_cast<int>(Header.InitialMagic));
    StreamWriteByteIndex(Stream, Header.RewardInterval);
    StreamWriteByteIndex(Stream, Header.MaxTeamSize);
    StreamWriteByteIndex(Stream, Header.MaxHumans);
    StreamWriteAnsiString(Stream, Header.PlayCode, ScenarioCodeLength);
    StreamWriteAnsiString(Stream, Header.GiveCode, ScenarioCodeLength);
    StreamWriteAnsiString(Stream, Header.StoryKey, ScenarioCodeLength);
    StreamWriteBool(Stream, Header.Locked);
    StreamWriteByteIndex(Stream, static_cast<int>(Header.Difficulty));
}

TScenarioHeader ReadHeader(TReadStream& Stream)
{
    return {
        .Title = StreamReadWideString(Stream, ScenarioTextLength),
        .Author = StreamReadWideString(Stream, ScenarioTextLength),
        .WizardCount = StreamReadByteIndex(Stream),
        .TriumphsToWin = StreamReadByteIndex(Stream),
        .InitialMagic = static_cast<TInitialMagic>(StreamReadByteIndex(Stream)),
        .RewardInterval = StreamReadByteIndex(Stream),
        .MaxTeamSize = StreamReadByteIndex(Stream),
        .MaxHumans = StreamReadByteIndex(Stream),
        .PlayCode = StreamReadAnsiString(Stream, ScenarioCodeLength),
        .GiveCode = StreamReadAnsiString(Stream, ScenarioCodeLength),
        .StoryKey = StreamReadAnsiString(Stream, ScenarioCodeLength),
        .Locked = StreamReadBool(Stream),
        .Difficulty = static_cast<TScenarioDifficulty>(StreamReadByteIndex(Stream)),
    };
}

int CellFlags(const TScenarioCell& Cell)
{
    if (Cell.StartMark)
        return StartCellFlags;
    return Cell.Present ? PathCellFlags : EmptyCellFlags;
}

void WriteWorldCell(TBytes& Stream, const TScenarioCell& Cell)
{
    StreamWriteByte(Stream, CellFlags(Cell));
    StreamWriteWordIndex(Stream, Cell.Region);
    StreamWriteByteIndex(Stream, Cell.Item);
}

TScenarioCell ReadWorldCell(TReadStream& Stream)
{
    const int Flags = StreamReadByte(Stream);
    const int Region = StreamReadWordIndex(Stream);
    const int Item = StreamReadByteIndex(Stream);
    return {
        .Present = (Flags & PresentBit) != 0,
        .StartMark = Flags == StartCellFlags,
        .Region = Region,
        .Item = Item < MinimapItemCount ? static_cast<TMinimapItem>(Item) : NoItem,
    };
}

TGrid<TScenarioCell> ReadWorldCells(TReadStream& Stream)
{
    const TPoint Size = StreamReadPoint(Stream);
    StreamCheck(Size.X >= 0 && Size.Y >= 0, "The world map has no size.");
    return ReadCellEntries<TScenarioCell>(Stream, Size, WorldCellEntrySize, "A cell lies outside the world map.",
                                          ReadWorldCell);
}

void WriteRegion(TBytes& Stream, const TRegion& Region)
{
    StreamWriteByte(Stream, Region.LandColors);
    StreamWriteRawLongword(Stream, Region.Color);
    StreamWriteWideString(Stream, Region.Hint, ScenarioTextLength);
    StreamWriteByteIndex(Stream, static_cast<int>(Region.Participation));
    StreamWriteStrings(Stream, Region.MapNames, Unbounded);
}

TParticipation ReadParticipation(TReadStream& Stream)
{
    const auto Stored = static_cast<TParticipation>(StreamReadByteIndex(Stream));
    return Stored == TParticipation::Minimal || Stored == TParticipation::Always ? Stored : TParticipation::Never;
}

TRegion ReadRegion(TReadStream& Stream)
{
    return {
        .LandColors = static_cast<std::uint8_t>(StreamReadByte(Stream)),
        .Color = StreamReadRawLongword(Stream),
        .Hint = StreamReadWideString(Stream, ScenarioTextLength),
        .Participation = ReadParticipation(Stream),
        .MapNames = StreamReadStrings(Stream, Unbounded),
    };
}

void WriteRegions(TBytes& Stream, const TRegions& Regions)
{
    const int Count = std::min(Regions.Count(), MaxRegions);
    StreamWriteWord(Stream, Count);
    for (int Index = 0; Index < Count; ++Index)
        WriteRegion(Stream, *Regions.GetRegion(Index));
}

TRegions ReadRegions(TReadStream& Stream)
{
    TRegions Regions;
    for (int Left = StreamReadWord(Stream); Left > 0; --Left)
        Regions.Add(ReadRegion(Stream));
    return Regions;
}

} // namespace

TBytes WriteScenario(const TScenario& Scenario)
{
    TBytes Stream;
    WriteHeader(Stream, Scenario.Header);
    WriteCellEntries(Stream, Scenario.Cells, WriteWorldCell);
    WriteRegions(Stream, Scenario.Regions);
    return Stream;
}

std::optional<TScenario> ReadScenario(TByteView Bytes)
{
    return TryRead(Bytes, [](TReadStream& Stream) {
        return TScenario{.Header = ReadHeader(Stream), .Cells = ReadWorldCells(Stream), .Regions = ReadRegions(Stream)};
    });
}
