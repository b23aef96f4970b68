#pragma once

#include "Shared/Maps/ScenarioArchive.h"

#include <map>

/// A world map from one text a row: a digit is a path cell of that region, '-' one without
/// region, anything else is empty.
TGrid<TScenarioCell> DrawWorldMap(const std::vector<std::string_view>& Rows);

/// A small board of colours that change with every combat, with up to twelve origins around its edge.
TCombatMap MakeSampleMap(int OriginCount, TPoint Size = {12, 10});

/// A scenario archive that is quick to play: four wizards and two triumphs to win, on a ring of
/// three guarded regions, each with maps for two, three, four and twelve. Change it, then write it.
struct TSampleScenario : TScenario {
    TSampleScenario();

    std::map<std::string, TCombatMap> Maps; ///< By record key.
    std::optional<TBytes> Banner;           ///< The record's bytes; the archive can do without.

    /// Writes the archive into the "maps" folder of a program folder and returns its path.
    TPath Write(const TPath& ProgramFolder, std::string_view FileName = "Sample.mini") const;
};
