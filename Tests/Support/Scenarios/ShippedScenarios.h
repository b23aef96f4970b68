#pragma once

#include "Shared/Maps/ScenarioArchive.h"

#include <map>

/// Combat maps by their record keys.
using TKeyedMaps = std::map<std::string, TCombatMap>;

/// A scenario that the packer has put beside the running program.
struct TShippedScenario : TScenario {
    TPath File;
    TKeyedMaps Maps;
};

/// By number of wizards, as the game lists them. Throws when there is none, or one cannot be read.
std::vector<TShippedScenario> ReadShippedScenarios();

/// The maps of all of them.
TKeyedMaps ReadShippedMaps();
