#include "Shared/Maps/MapList.h"

#include "Base/Text.h"
#include "Base/WideText.h"
#include "Shared/Archive/ArchiveDb.h"
#include "Shared/Maps/MapRepair.h"
#include "Shared/Maps/ScenarioArchive.h"

int TMapList::IndexOfFile(std::string_view Key) const
{
    for (int Index = 0; Index < Count(); ++Index)
        if (SameText(Items[Index].Key, Key))
            return Index;
    return -1;
}

bool TMapList::LoadFromArchive(const TPath& File)
{
    Clear();
    const bool Complete = ReadEntries(File);
    Sort();
    return Complete;
}

bool TMapList::ReadMapEntry(TByteView Bytes, const std::string& Key)
{
    const std::optional<TCombatMap> Map = ReadCombatMap(Bytes);
    if (Map)
        Items.push_back({Map->Name, Map->Author, Key, Map->Cells.Size(), CountOf(PlayableOrigins(Map->Origins))});
    return Map.has_value();
}

bool TMapList::ReadEntries(const TPath& File)
{
    TASDb Archive(File, TOpenMode::ReadOnly);
    if (!Archive.Update())
        return false;

    for (int Index = 0; Index < Archive.GetRecordCount(); ++Index) {
        const std::string Key = Archive.GetRecordKey(Index);
        if (!IsMapRecordKey(Key))
            continue;
        const std::optional<TBytes> Bytes = Archive.ReadRecord(Key);
        if (!Bytes || !ReadMapEntry(*Bytes, Key))
            return false;
    }
    return true;
}

void TMapList::Sort()
{
    std::ranges::stable_sort(Items, {}, [](const TMapItem& Item) {
        return std::tuple(Item.OriginCount, WideLowerCase(Item.Name), WideLowerCase(Item.Author));
    });
}
