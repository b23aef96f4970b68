#include "Shared/Maps/CombatMap.h"

#include "Shared/Archive/StreamUtils.h"
#include "Shared/Maps/CellEntries.h"

#include <bit>
#include <cmath>

namespace {

enum class TCellState : std::uint8_t { Present = 0x00, Wall = 0x80, SolidWall = 0xA0, Absent = 0xFF };

constexpr std::size_t CellEntrySize = 11;
constexpr std::size_t WeightEntrySize = 8;

/// The enumerator of that number, or the fallback when the number lies beyond the last one.
template <class TEnum>
TEnum Enumerator(int Number, TEnum Last, TEnum Fallback)
{
    return Number >= 0 && Number <= static_cast<int>(Last) ? static_cast<TEnum>(Number) : Fallback;
}

TCellState StateOf(const TMapCell& Cell)
{
    if (Cell.Present)
        return TCellState::Present;
    if (Cell.SolidWallMark)
        return TCellState::SolidWall;
    return Cell.WallMark ? TCellState::Wall : TCellState::Absent;
}

void WriteCell(TBytes& Stream, const TMapCell& Cell)
{
    StreamWriteByte(Stream, static_cast<int>(StateOf(Cell)));
    StreamWriteByte(Stream, static_cast<int>(Cell.Kind));
    StreamWriteByteIndex(Stream, Cell.Color);
    StreamWriteByteIndex(Stream, Cell.Variant);
    StreamWriteBool(Stream, Cell.HasGem);
    StreamWriteWordIndex(Stream, Cell.Floor);
}

TMapCell ReadCell(TReadStream& Stream)
{
    TMapCell Cell;
    const auto State = static_cast<TCellState>(StreamReadByte(Stream));
    Cell.Present = State == TCellState::Present;
    Cell.WallMark = State == TCellState::Wall;
    Cell.SolidWallMark = State == TCellState::SolidWall;
    Cell.Kind = Enumerator(StreamReadByte(Stream), TCellKind::Artifact, TCellKind::Color);
    Cell.Color = StreamReadByteIndex(Stream);
    Cell.Variant = StreamReadByteIndex(Stream);
    Cell.HasGem = StreamReadBool(Stream);
    Cell.Floor = StreamReadWordIndex(Stream);
    return Cell;
}

TGrid<TMapCell> ReadCells(TReadStream& Stream)
{
    const TPoint Size = StreamReadPoint(Stream);
    StreamCheck(Size.X > 0 && Size.Y > 0, "A map needs at least one cell");
    return ReadCellEntries<TMapCell>(Stream, Size, CellEntrySize, "A cell lies outside its map", ReadCell);
}

void WriteWeights(TBytes& Stream, const TIntProbList& Weights)
{
    StreamWriteLongint(Stream, CountOf(Weights.Entries));
    for (const auto [Color, Weight] : Weights.Entries) {
        StreamWriteLongint(Stream, Color);
        StreamWriteRawLongword(Stream, std::bit_cast<std::uint32_t>(Weight));
    }
}

/// Entries that no draw could use are left out.
TIntProbList ReadWeights(TReadStream& Stream)
{
    const int Count = StreamReadLongint(Stream);
    Stream.Expect(Count, WeightEntrySize);

    TIntProbList Weights;
    for (int Entry = 0; Entry < Count; ++Entry) {
        const TCellColor Color = StreamReadLongint(Stream);
        const auto Weight = std::bit_cast<float>(StreamReadRawLongword(Stream));
        if (IsCellColor(Color) && std::isfinite(Weight) && Weight >= 0)
            Weights.Add(Color, Weight);
    }
    return Weights;
}

void WriteFloors(TBytes& Stream, const TMapFloors& Floors)
{
    StreamWriteWord(Stream, Floors.Count());
    for (const TMapFloor& Floor : Floors) {
        WriteWeights(Stream, Floor.Weights);
        StreamWriteWideString(Stream, Floor.Hint, MapTextLength);
        StreamWriteByteIndex(Stream, static_cast<int>(Floor.Method));
        StreamWriteRawLongword(Stream, Floor.EditorColor);
    }
}

TMapFloors ReadFloors(TReadStream& Stream)
{
    std::vector<TMapFloor> Floors;
    for (int Left = StreamReadWord(Stream); Left > 0; --Left) {
        TMapFloor& Floor = Floors.emplace_back();
        Floor.Weights = ReadWeights(Stream);
        Floor.Hint = StreamReadWideString(Stream, MapTextLength);
        Floor.Method = Enumerator(StreamReadByteIndex(Stream), TFillMethod::Bunches, TFillMethod::Regular);
        Floor.EditorColor = StreamReadRawLongword(Stream);
    }
    return TMapFloors(std::move(Floors));
}

void WriteOrigins(TBytes& Stream, const std::vector<TMapOrigin>& Origins)
{
    StreamWriteWord(Stream, CountOf(Origins));
    for (const TMapOrigin& Origin : Origins) {
        StreamWriteByteIndex(Stream, static_cast<int>(Origin.Type));
        StreamWritePoint(Stream, Origin.Pos);
    }
}

std::vector<TMapOrigin> ReadOrigins(TReadStream& Stream)
{
    std::vector<TMapOrigin> Origins;
    for (int Left = StreamReadWord(Stream); Left > 0; --Left) {
        TMapOrigin& Origin = Origins.emplace_back();
        Origin.Type = Enumerator(StreamReadByteIndex(Stream), TOriginType::Golem, TOriginType::Anyone);
        Origin.Pos = StreamReadPoint(Stream);
    }
    return Origins;
}

} // namespace

void TCombatMap::SaveToStream(TBytes& Stream) const
{
    StreamWriteWideString(Stream, Name, MapTextLength);
    StreamWriteWideString(Stream, Author, MapTextLength);
    StreamWriteWord(Stream, RandomGems);
    StreamWriteWord(Stream, BombStrength);
    StreamWriteWord(Stream, DynamiteStrength);
    WriteCellEntries(Stream, Cells, WriteCell);
    WriteFloors(Stream, Floors);
    WriteOrigins(Stream, Origins);
}

TCombatMap TCombatMap::LoadFromStream(TReadStream& Stream)
{
    TCombatMap Map;
    Map.Name = StreamReadWideString(Stream, MapTextLength);
    Map.Author = StreamReadWideString(Stream, MapTextLength);
    Map.RandomGems = StreamReadWord(Stream);
    Map.BombStrength = StreamReadWord(Stream);
    Map.DynamiteStrength = StreamReadWord(Stream);
    Map.Cells = ReadCells(Stream);
    Map.Floors = ReadFloors(Stream);
    Map.Origins = ReadOrigins(Stream);
    return Map;
}

TBytes WriteCombatMap(const TCombatMap& Map)
{
    TBytes Bytes;
    Map.SaveToStream(Bytes);
    return Bytes;
}

std::optional<TCombatMap> ReadCombatMap(TByteView Bytes)
{
    return TryRead(Bytes, TCombatMap::LoadFromStream);
}
