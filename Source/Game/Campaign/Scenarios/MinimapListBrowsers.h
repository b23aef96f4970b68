#pragma once

#include "Game/Campaign/Scenarios/MinimapLists.h"

#include <condition_variable>
#include <map>
#include <thread>

namespace Game {

/// How long the scanner rests. A test leaves the pauses out.
struct TScanPauses {
    std::chrono::milliseconds AfterArchive{10};
    std::chrono::milliseconds AfterPhase{100};
    std::chrono::milliseconds AfterScan{250};
};

/// Keeps a scenario list in step with the "maps" folder, on a thread of its own that runs from
/// construction to destruction. It shares nothing with the game but that list.
class TMinimapListBrowser {
public:
    TMinimapListBrowser(TMinimapFiles& ScenarioList, const TPath& ProgramFolder, TScanPauses ScanPauses = {});

    /// The scanner works only while this is on; switching it on again starts a fresh scan.
    void SetScenarioBrowsing(bool Browsing);

private:
    /// Tells one version of a file from the next.
    struct TFileStamp {
        std::filesystem::file_time_type Written;
        std::uintmax_t Size = 0;

        bool operator==(const TFileStamp&) const = default;
    };

    using TArchives = std::map<TPath, TFileStamp>;

    void Run(const std::stop_token& Stop);
    bool AwaitBrowsing(const std::stop_token& Stop);
    void Scan(const std::stop_token& Stop);
    TArchives FindArchives() const;
    void RemoveOutdated(const TArchives& Found);
    bool AddNew(const TArchives& Found, const std::stop_token& Stop);

    /// False when the scan should be abandoned.
    bool Pause(std::chrono::milliseconds Length, const std::stop_token& Stop);

    TMinimapFiles& List;
    const TPath Folder;
    const TScanPauses Pauses;
    TArchives Listed; ///< Belongs to the thread.

    std::mutex BrowsingLock;
    std::condition_variable_any BrowsingChanged;
    bool ScenarioBrowsing = false;

    /// Last, so that it starts after the rest exists and is joined before the rest goes.
    std::jthread Thread;
};

} // namespace Game
