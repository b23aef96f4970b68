#include "Shared/Maps/ScenarioArchive.h"

#include "Base/Text.h"
#include "Shared/Archive/ArchiveDb.h"

namespace {

std::optional<TBytes> ReadRecord(const TPath& File, std::string_view Key)
{
    TASDb Archive(File, TOpenMode::ReadOnly);
    return Archive.Update() ? Archive.ReadRecord(Key) : std::nullopt;
}

} // namespace

bool IsMapRecordKey(std::string_view Key)
{
    return LowerCase(Key).ends_with(MapRecordExtension);
}

std::optional<TScenario> ReadScenarioFromArchive(const TPath& Archive)
{
    const std::optional<TBytes> Bytes = ReadRecord(Archive, ScenarioRecordKey);
    return Bytes ? ReadScenario(*Bytes) : std::nullopt;
}

std::optional<TCombatMap> ReadMapFromArchive(const TPath& Archive, std::string_view Key)
{
    const std::optional<TBytes> Bytes = ReadRecord(Archive, Key);
    return Bytes ? ReadCombatMap(*Bytes) : std::nullopt;
}
