#pragma once

#include "Base/Point.h"
#include "Platform/Files.h"

#include <string>
#include <vector>

/// What is worth knowing of a scenario's combat map without loading it.
struct TMapItem {
    std::string Name;
    std::string Author;
    std::string Key; ///< Of its record in the archive.
    TPoint Size;
    int OriginCount = 0; ///< Of those that a combat can use.
};

/// The combat maps of a scenario archive, by number of origins, then name, then author.
class TMapList {
public:
    int Count() const { return CountOf(Items); }

    /// Null when there is no such map.
    const TMapItem* GetItem(int Index) const { return IsIndexOf(Index, Items) ? &Items[Index] : nullptr; }

    /// Keys ignore case; -1 when none matches.
    int IndexOfFile(std::string_view Key) const;

    void Clear() { Items.clear(); }

    /// False when the archive or one of its maps cannot be read; the maps before that one are listed.
    bool LoadFromArchive(const TPath& File);

    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

private:
    bool ReadMapEntry(TByteView Bytes, const std::string& Key);
    bool ReadEntries(const TPath& File);
    void Sort();

    std::vector<TMapItem> Items;
};
