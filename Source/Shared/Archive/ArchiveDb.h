#pragma once

#include "Platform/Files.h"
#include "Shared/Archive/ArchiveFormat.h"

#include <string_view>

enum class TOpenMode { OpenOrCreate, CreateAnew, ReadOnly };

/// An archive file of named, packed and checked records. No file stays open between calls, and
/// every change replaces the file as a whole: it happens completely or not at all.
class TASDb {
public:
    TASDb() = default;
    TASDb(TPath Path, TOpenMode Mode);

    TOpenMode OpenMode = TOpenMode::OpenOrCreate;

    void SetFileName(TPath Path);

    /// Reads the index or creates an empty archive, as OpenMode says.
    bool Update();
    bool UpdateOnce();

    int GetRecordCount() const;
    std::string GetRecordKey(int Index) const;

    /// Keys ignore case; -1 when none matches.
    int IndexOfKey(std::string_view RecordKey) const;

    /// The unpacked record. An enciphered one can be read only inside an authorisation.
    std::optional<TBytes> ReadRecord(std::string_view RecordKey);

    /// Adds a record behind the others of an existing archive, dropping any of the same key.
    /// Whatever is written inside an authorisation is enciphered.
    bool WriteRecord(std::string_view RecordKey, TByteView Data, TRecordType RecordType);

    bool RemoveRecord(std::string_view RecordKey);

    /// Makes the file an archive of just these records, whether it existed or not. The same
    /// records always give the same bytes.
    bool WriteArchive(std::span<const TNewRecord> NewRecords);

private:
    friend class TArchiveAuth;

    bool ReadIndex(TArchiveReader& Reader);
    std::optional<std::vector<TStoredRecord>> ReadAllExcept(std::string_view RecordKey);
    bool Store(std::span<const TStoredRecord> Stored);

    TPath FileName;
    bool Opened = false;
    std::vector<TRecordInfo> Records;

    /// Lent by TArchiveAuth for the length of an authorisation.
    const TCipherKey* Key = nullptr;
};
