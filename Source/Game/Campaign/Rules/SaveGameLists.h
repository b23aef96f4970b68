#pragma once

#include "Game/Campaign/Rules/SaveFormat.h"
#include "Platform/Files.h"

namespace Game {

inline constexpr int SaveSlotCount = 8;

/// One save slot. When its file is missing or unreadable it has no title and no wizard, and carries
/// the date of the program.
struct TSaveFile : TSaveHeader {
    TPath Path;
    bool Exists = false;
};

/// The eight slots, as they were at the last `Refresh`.
class TSaveGameFiles {
public:
    explicit TSaveGameFiles(TPath Folder) : ProgramFolder(std::move(Folder)) {}

    TPath SlotPath(int Index) const;

    /// Null when there is no such slot.
    const TSaveFile* GetSlot(int Index) const { return IsIndexOf(Index, Slots) ? &Slots[Index] : nullptr; }

    void Refresh();

private:
    TPath ProgramFolder;
    std::array<TSaveFile, SaveSlotCount> Slots;
};

} // namespace Game
