#include "Framework/ImageRecord.h"

#include "Shared/Archive/StreamUtils.h"

#include <bit>
#include <cstring>

namespace {

constexpr int Argb32FormatCode = 5;
constexpr int SheetsPerRecord = 1;

static_assert(std::endian::native == std::endian::little, "Pixels are copied to and from records as they are");

void WriteSize(TBytes& Stream, TPoint Size)
{
    StreamWriteRawLongint(Stream, Size.X);
    StreamWriteRawLongint(Stream, Size.Y);
}

TPoint ReadSize(TReadStream& Stream)
{
    return {StreamReadRawLongint(Stream), StreamReadRawLongint(Stream)};
}

bool FitsInto(TPoint Size, TPoint Room)
{
    return Size.X >= 1 && Size.Y >= 1 && Size.X <= Room.X && Size.Y <= Room.Y;
}

TImageRecord ReadRecord(TReadStream& Stream)
{
    StreamCheck(StreamReadByte(Stream) == Argb32FormatCode, "Unknown pixel format");
    const TPoint PatternSize = ReadSize(Stream);
    ReadSize(Stream); // The visible part of a pattern, which is always all of it.
    const int PatternCount = StreamReadRawLongint(Stream);
    const TPoint SheetSize = ReadSize(Stream);
    StreamCheck(StreamReadRawLongint(Stream) == SheetsPerRecord, "Bad number of sheets");

    StreamCheck(FitsInto(SheetSize, {TImageRecord::MaxSheetSide, TImageRecord::MaxSheetSide}), "Bad sheet size");
    StreamCheck(FitsInto(PatternSize, SheetSize), "Bad pattern size");
    const int Room = (SheetSize.X / PatternSize.X) * (SheetSize.Y / PatternSize.Y);
    StreamCheck(PatternCount >= 1 && PatternCount <= Room, "Bad number of patterns");

    const TByteView Pixels = Stream.Take(std::int64_t{SheetSize.X} * SheetSize.Y * sizeof(TColor));
    TImageRecord Record{TPixmap(SheetSize), PatternSize, PatternCount};
    std::memcpy(Record.Sheet.Row(0), Pixels.data(), Pixels.size());
    return Record;
}

} // namespace

TImageRecord TImageRecord::Single(TPixmap Picture)
{
    const TPoint Size = Picture.Size();
    return {std::move(Picture), Size, 1};
}

TBytes WriteImageRecord(const TImageRecord& Record)
{
    TBytes Stream;
    StreamWriteByte(Stream, Argb32FormatCode);
    WriteSize(Stream, Record.PatternSize);
    WriteSize(Stream, Record.PatternSize);
    StreamWriteRawLongint(Stream, Record.PatternCount);
    WriteSize(Stream, Record.Sheet.Size());
    StreamWriteRawLongint(Stream, SheetsPerRecord);
    const std::span<const TColor> Pixels = Record.Sheet.Pixels();
    StreamWriteBytes(Stream, {reinterpret_cast<const std::uint8_t*>(Pixels.data()), Pixels.size_bytes()});
    return Stream;
}

std::optional<TImageRecord> ReadImageRecord(TByteView Bytes)
{
    return TryRead(Bytes, ReadRecord);
}
