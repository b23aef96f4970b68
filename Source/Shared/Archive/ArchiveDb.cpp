#include "Shared/Archive/ArchiveDb.h"

#include "Base/Text.h"
#include "Platform/LocalTime.h"

#include <random>

TASDb::TASDb(TPath Path, TOpenMode Mode) : OpenMode(Mode), FileName(std::move(Path)) {}

void TASDb::SetFileName(TPath Path)
{
    FileName = std::move(Path);
    Opened = false;
}

bool TASDb::Update()
{
    if (OpenMode == TOpenMode::CreateAnew || (OpenMode == TOpenMode::OpenOrCreate && !FileExists(FileName))) {
        Opened = WriteArchive({});
    } else {
        TArchiveReader Reader(FileName);
        Opened = ReadIndex(Reader);
    }
    return Opened;
}

bool TASDb::UpdateOnce()
{
    return Opened || Update();
}

int TASDb::GetRecordCount() const
{
    return static_cast<int>(Records.size());
}

std::string TASDb::GetRecordKey(int Index) const
{
    return Index >= 0 && Index < GetRecordCount() ? Records[Index].Key : "[invalid-record-#]";
}

int TASDb::IndexOfKey(std::string_view RecordKey) const
{
    for (int Index = 0; Index < GetRecordCount(); ++Index) {
        if (SameText(Records[Index].Key, RecordKey))
            return Index;
    }
    return -1;
}

std::optional<TBytes> TASDb::ReadRecord(std::string_view RecordKey)
{
    TArchiveReader Reader(FileName);
    const int Index = ReadIndex(Reader) ? IndexOfKey(RecordKey) : -1;
    if (Index < 0)
        return std::nullopt;

    std::optional<TStoredRecord> Stored = Reader.ReadStored(Records[Index]);
    return Stored ? DecompressRecord(std::move(*Stored), Key) : std::nullopt;
}

bool TASDb::WriteRecord(std::string_view RecordKey, TByteView Data, TRecordType RecordType)
{
    std::random_device Entropy;
    const TNewRecord Record{std::string(RecordKey), Data, RecordType, LocalDateTime(), {Entropy(), Entropy()}};
    std::optional<TStoredRecord> Added = CompressRecord(Record, Key);
    std::optional<std::vector<TStoredRecord>> Kept = ReadAllExcept(Record.Key);
    if (!Added || !Kept)
        return false;

    Kept->push_back(std::move(*Added));
    return Store(*Kept);
}

bool TASDb::RemoveRecord(std::string_view RecordKey)
{
    const std::optional<std::vector<TStoredRecord>> Kept = ReadAllExcept(RecordKey);
    return Kept && Kept->size() < Records.size() && Store(*Kept);
}

bool TASDb::WriteArchive(std::span<const TNewRecord> NewRecords)
{
    std::vector<TStoredRecord> Stored;
    for (const TNewRecord& Record : NewRecords) {
        std::optional<TStoredRecord> Packed = CompressRecord(Record, Key);
        if (!Packed)
            return false;
        Stored.push_back(std::move(*Packed));
    }
    return Store(Stored);
}

bool TASDb::ReadIndex(TArchiveReader& Reader)
{
    Records.clear();
    std::optional<std::vector<TRecordInfo>> Found = Reader.ReadIndex();
    if (Found)
        Records = std::move(*Found);
    return Found.has_value();
}

std::optional<std::vector<TStoredRecord>> TASDb::ReadAllExcept(std::string_view RecordKey)
{
    TArchiveReader Reader(FileName);
    if (!ReadIndex(Reader))
        return std::nullopt;

    // An index that names the same bytes again and again would have them copied as often.
    std::error_code Ignored;
    std::uintmax_t Unread = std::filesystem::file_size(FileName, Ignored);

    std::vector<TStoredRecord> Kept;
    for (const TRecordInfo& Info : Records) {
        if (SameText(Info.Key, RecordKey))
            continue;
        std::optional<TStoredRecord> Stored = Reader.ReadStored(Info);
        if (!Stored || Stored->Packed.size() > Unread)
            return std::nullopt;
        Unread -= Stored->Packed.size();
        Kept.push_back(std::move(*Stored));
    }
    return Kept;
}

bool TASDb::Store(std::span<const TStoredRecord> Stored)
{
    if (OpenMode == TOpenMode::ReadOnly)
        return false;
    const std::optional<TBytes> Bytes = EncodeArchive(Stored);
    if (!Bytes || !WriteFile(FileName, *Bytes))
        return false;

    OpenMode = TOpenMode::OpenOrCreate;
    TArchiveReader Reader(FileName);
    Opened = ReadIndex(Reader);
    return Opened;
}
