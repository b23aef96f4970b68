#pragma once

#include "Framework/Image.h"
#include "Platform/Files.h"
#include "Shared/Settings/GameKeyCodes.h"

#include <mutex>

namespace Game {

/// What the progress codes make of a scenario. The list shows the states in this order.
enum class TLockState {
    Free,             ///< It needs no code and gives none.
    Completed,        ///< Playable, with nothing left to win.
    Winnable,         ///< Playable, and its code is still to be earned.
    LockedByScenario, ///< Another listed scenario gives the code it needs.
    Locked,           ///< No listed scenario does.
};

/// A scenario archive in the "maps" folder.
struct TMinimapFile {
    TPath Path;
    std::string Title;
    std::string Author;
    int WizardCount = 0;
    std::string PlayCode;
    std::string GiveCode;
    std::string StoryKey;

    /// Not loaded when the archive's picture is unreadable. A copy of the record keeps it alive.
    TImage Banner;

    TLockState LockState = TLockState::Free;
    std::string PrerequisiteTitle; ///< Of the scenario to win first, while `LockedByScenario`.

    bool IsPlayable() const { return LockState != TLockState::LockedByScenario && LockState != TLockState::Locked; }
};

/// The name of a scenario's banner: its archive's, ending in ".image".
std::string BannerImageName(const TPath& Archive);

/// The known scenarios. The scanner's thread changes the list while the screens read it, so
/// readers get copies, and every member may be called from any thread.
class TMinimapFiles {
public:
    void Add(TMinimapFile File);
    void Delete(const TPath& Path);

    /// The records with their lock states for these codes, in the order in which they are shown.
    std::vector<TMinimapFile> UpdateAndSort(const TKeyCodes& Codes) const;

private:
    std::vector<TMinimapFile> CopyRecords() const;

    mutable std::mutex ScenarioListLock;
    std::vector<TMinimapFile> Records;
};

} // namespace Game
