#pragma once

// Both map formats store a grid the same way: its size, then every cell after its position.

#include "Shared/Archive/StreamUtils.h"
#include "Shared/Hex/Grid.h"

template <typename TCell, typename TWriteCell>
void WriteCellEntries(TBytes& Stream, const TGrid<TCell>& Cells, TWriteCell WriteCell)
{
    StreamWritePoint(Stream, Cells.Size());
    for (const TPoint Pos : Cells.Positions()) {
        StreamWritePoint(Stream, Pos);
        WriteCell(Stream, Cells[Pos]);
    }
}

/// The entries behind a size that was read and checked. `EntrySize` counts an entry's position too.
template <typename TCell, typename TReadCell>
TGrid<TCell> ReadCellEntries(TReadStream& Stream, TPoint Size, std::size_t EntrySize, const char* Outside,
                             TReadCell ReadCell)
{
    const std::int64_t Count = std::int64_t{Size.X} * Size.Y;
    Stream.Expect(Count, EntrySize);

    TGrid<TCell> Cells(Size);
    for (std::int64_t Entry = 0; Entry < Count; ++Entry) {
        const TPoint Pos = StreamReadPoint(Stream);
        StreamCheck(Cells.Contains(Pos), Outside);
        Cells[Pos] = ReadCell(Stream);
    }
    return Cells;
}
