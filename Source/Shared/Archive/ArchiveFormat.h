#pragma once

#include "Platform/Files.h"
#include "Shared/Archive/ArchiveMD5.h"
#include "Shared/Archive/ArchiveXTEA.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

// The bytes of an archive: a header, the records back to back, and an index of their keys.

/// Stored with each record for information; no reader depends on it.
enum class TRecordType : std::uint16_t { Image = 1, Data = 2 };

/// A record on its way into an archive.
struct TNewRecord {
    std::string Key;
    TByteView Data;
    TRecordType RecordType = TRecordType::Data;

    /// Days since 1899-12-30.
    double DateTime = 0;

    /// Used only when the record is enciphered.
    TCipherBlock InitVector{};
};

/// What the index and a record's own header say about it.
struct TRecordInfo {
    std::string Key;
    std::uint32_t Offset = 0;
    TRecordType RecordType = TRecordType::Data;
    std::int32_t OrigSize = 0;
    std::int32_t PhysSize = 0;
    double DateTime = 0;
    TDigest Checksum{};
    bool Secure = false;
    TCipherBlock InitVector{};
};

/// A record with its bytes as they lie in the file: packed, and perhaps enciphered.
struct TStoredRecord {
    TRecordInfo Info;
    TBytes Packed;
};

/// Packs a record, and enciphers it when there is a key.
std::optional<TStoredRecord> CompressRecord(const TNewRecord& Record, const TCipherKey* Key);

/// The record's data, provided that its size and digest are right.
std::optional<TBytes> DecompressRecord(TStoredRecord Record, const TCipherKey* Key);

/// The whole file; nothing when it would outgrow its 32-bit offsets.
std::optional<TBytes> EncodeArchive(std::span<const TStoredRecord> Records);

/// An open archive file, of which only the parts asked for are read.
class TArchiveReader {
public:
    explicit TArchiveReader(const TPath& FileName);

    std::optional<std::vector<TRecordInfo>> ReadIndex();
    std::optional<TStoredRecord> ReadStored(const TRecordInfo& Info);

private:
    TBytes ReadAt(std::int64_t Offset, std::int64_t Count);

    std::ifstream File;
    std::int64_t FileSize = 0;
};
