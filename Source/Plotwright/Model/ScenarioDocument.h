#pragma once

#include "Plotwright/Model/GameMinimap.h"
#include "Plotwright/Model/Outcome.h"
#include "Shared/Maps/MapList.h"

namespace Plotwright {

/// A scenario together with the archive it belongs to. A command that fails changes neither.
class TScenarioDocument {
public:
    TScenarioDocument();

    TGameMinimap Map;
    TMapList MapList;

    /// Empty while the scenario has no archive.
    const TPath& Archive() const { return CurrentArchive; }

    /// True while the world map differs from what it was when it was begun, opened or last stored. The map
    /// library and the banner are written to the archive at once, so they are never pending.
    bool Modified() const;

    /// Begins an empty scenario in a new archive.
    TOutcome New(const TPath& File);

    /// A locked scenario is not shown: it leaves an empty world map without an archive.
    TOutcome Open(const TPath& File);

    /// Gives the scenario as it stands a new archive.
    TOutcome CreateArchive(const TPath& File);
    TOutcome SaveAs(const TPath& File);

    TOutcome Save();

private:
    bool StartArchive(const TPath& File, const TGameMinimap& Content);
    TOutcome RefuseLocked(const TScenarioHeader& Header);
    void TakeAsUnmodified() { Unmodified = WriteScenario(Map); }

    TPath CurrentArchive;
    TBytes Unmodified;
};

} // namespace Plotwright
