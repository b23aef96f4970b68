#pragma once

#include "Plotwright/Model/Outcome.h"
#include "Shared/Maps/MapList.h"

#include <functional>

namespace Plotwright {

using TMapKeys = std::vector<std::string>;

/// The commands on the combat maps of a scenario archive. Each writes the archive at once and keeps
/// the list of its maps true.
class TMapRepository {
public:
    /// Lets the author work on a map file and returns when they are done; false when it cannot.
    using TMapEditor = std::function<bool(const TPath& File)>;

    TMapRepository(TPath ScenarioArchive, TMapList& ListOfMaps);

    const TMapList& Maps() const { return MapList; }

    TOutcome Add(const std::vector<TPath>& Files);
    TOutcome Remove(const TMapKeys& Keys);
    TOutcome Edit(const std::string& Key, const TMapEditor& RunEditor);
    TOutcome Extract(const TMapKeys& Keys, const TPath& Folder) const;

private:
    bool ReloadMaps() { return MapList.LoadFromArchive(Archive); }

    const TPath Archive;
    TMapList& MapList;
};

} // namespace Plotwright
