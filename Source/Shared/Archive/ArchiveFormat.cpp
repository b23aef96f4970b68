#include "Shared/Archive/ArchiveFormat.h"

#include "Shared/Archive/ArchiveData.h"
#include "Shared/Archive/StreamUtils.h"

#include <algorithm>

namespace {

constexpr std::string_view Signature = "ASDb";
constexpr std::int64_t HeaderSize = 12;
constexpr std::int64_t RecordHeaderSize = 44;
constexpr std::size_t SmallestIndexEntry = 8;
constexpr std::size_t LargestSize = std::numeric_limits<std::int32_t>::max();

void WriteRecordHeader(TBytes& Stream, const TRecordInfo& Info)
{
    StreamWriteRawWord(Stream, static_cast<int>(Info.RecordType));
    StreamWriteRawLongint(Stream, Info.OrigSize);
    StreamWriteRawLongint(Stream, Info.PhysSize);
    StreamWriteDouble(Stream, Info.DateTime);
    StreamWriteBytes(Stream, Info.Checksum);
    StreamWriteRawWord(Stream, Info.Secure ? 1 : 0);
    for (const std::uint32_t Word : Info.InitVector)
        StreamWriteRawLongword(Stream, Word);
}

void ReadRecordHeader(TByteView Bytes, TRecordInfo& Info)
{
    TReadStream Stream(Bytes);
    Info.RecordType = static_cast<TRecordType>(StreamReadRawWord(Stream));
    Info.OrigSize = StreamReadRawLongint(Stream);
    Info.PhysSize = StreamReadRawLongint(Stream);
    Info.DateTime = StreamReadDouble(Stream);
    std::ranges::copy(Stream.Take(std::ssize(Info.Checksum)), Info.Checksum.begin());
    Info.Secure = (StreamReadRawWord(Stream) & 0xFF) != 0;
    for (std::uint32_t& Word : Info.InitVector)
        Word = StreamReadRawLongword(Stream);
}

struct THeader {
    std::int32_t RecordCount;
    std::int32_t IndexOffset;
};

THeader ReadHeader(TByteView Bytes)
{
    TReadStream Stream(Bytes);
    Stream.Take(std::ssize(Signature));
    return {StreamReadRawLongint(Stream), StreamReadRawLongint(Stream)};
}

std::vector<TRecordInfo> ReadIndexEntries(TByteView Bytes, std::int32_t Count)
{
    TReadStream Stream(Bytes);
    Stream.Expect(Count, SmallestIndexEntry);
    std::vector<TRecordInfo> Records(Count);
    for (TRecordInfo& Info : Records) {
        Info.Key = StreamReadLongString(Stream);
        Info.Offset = StreamReadRawLongword(Stream);
    }
    return Records;
}

} // namespace

std::optional<TStoredRecord> CompressRecord(const TNewRecord& Record, const TCipherKey* Key)
{
    if (Record.Data.size() > LargestSize)
        return std::nullopt;
    std::optional<TBytes> Packed = CompressData(Record.Data, TPackLevel::Smallest);
    if (!Packed)
        return std::nullopt;

    TRecordInfo Info{.Key = Record.Key,
                     .RecordType = Record.RecordType,
                     .OrigSize = static_cast<std::int32_t>(Record.Data.size()),
                     .PhysSize = static_cast<std::int32_t>(Packed->size()),
                     .DateTime = Record.DateTime,
                     .Checksum = MD5Buffer(Record.Data)};
    if (Key != nullptr) {
        Info.Secure = true;
        Info.InitVector = Record.InitVector;
        XTEAEncipherCBC(*Packed, Info.InitVector, *Key);
    }
    return TStoredRecord{std::move(Info), std::move(*Packed)};
}

std::optional<TBytes> DecompressRecord(TStoredRecord Record, const TCipherKey* Key)
{
    const TRecordInfo& Info = Record.Info;
    if (Info.OrigSize <= 0)
        return std::nullopt;
    if (Info.Secure && Key != nullptr)
        XTEADecipherCBC(Record.Packed, Info.InitVector, *Key);

    std::optional<TBytes> Data = DecompressData(Record.Packed, Info.OrigSize);
    if (!Data || std::ssize(*Data) != Info.OrigSize || MD5Buffer(*Data) != Info.Checksum)
        return std::nullopt;
    return Data;
}

std::optional<TBytes> EncodeArchive(std::span<const TStoredRecord> Records)
{
    TBytes Index;
    std::size_t Offset = HeaderSize;
    for (const TStoredRecord& Record : Records) {
        StreamWriteLongString(Index, Record.Info.Key);
        StreamWriteRawLongword(Index, static_cast<std::uint32_t>(Offset));
        Offset += RecordHeaderSize + Record.Packed.size();
    }
    if (Offset > LargestSize)
        return std::nullopt;

    TBytes Stream;
    Stream.reserve(Offset + Index.size());
    StreamWriteBytes(Stream, AsBytes(Signature));
    StreamWriteRawLongint(Stream, static_cast<std::int32_t>(Records.size()));
    StreamWriteRawLongint(Stream, static_cast<std::int32_t>(Offset));
    for (const TStoredRecord& Record : Records) {
        WriteRecordHeader(Stream, Record.Info);
        StreamWriteBytes(Stream, Record.Packed);
    }
    StreamWriteBytes(Stream, Index);
    return Stream;
}

TArchiveReader::TArchiveReader(const TPath& FileName)
{
    if (!FileExists(FileName))
        return;

    // Record headers are small and far apart: reading ahead would only waste time.
    File.rdbuf()->pubsetbuf(nullptr, 0);
    File.open(FileName, std::ios::binary | std::ios::ate);
    FileSize = File.tellg();
}

std::optional<std::vector<TRecordInfo>> TArchiveReader::ReadIndex()
{
    try {
        const THeader Header = ReadHeader(ReadAt(0, HeaderSize));
        std::vector<TRecordInfo> Records =
            ReadIndexEntries(ReadAt(Header.IndexOffset, FileSize - Header.IndexOffset), Header.RecordCount);
        for (TRecordInfo& Info : Records)
            ReadRecordHeader(ReadAt(Info.Offset, RecordHeaderSize), Info);
        return Records;
    } catch (const TStreamError&) {
        return std::nullopt;
    }
}

std::optional<TStoredRecord> TArchiveReader::ReadStored(const TRecordInfo& Info)
{
    try {
        return TStoredRecord{Info, ReadAt(Info.Offset + RecordHeaderSize, Info.PhysSize)};
    } catch (const TStreamError&) {
        return std::nullopt;
    }
}

TBytes TArchiveReader::ReadAt(std::int64_t Offset, std::int64_t Count)
{
    StreamCheck(Offset >= 0 && Count >= 0 && Offset + Count <= FileSize, "The archive points outside itself");
    TBytes Bytes(Count);
    File.seekg(Offset).read(reinterpret_cast<char*>(Bytes.data()), Count);
    StreamCheck(File.good(), "The archive cannot be read");
    return Bytes;
}
