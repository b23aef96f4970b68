#pragma once

#include "Platform/Files.h"
#include "Shared/Maps/CombatMap.h"
#include "Shared/Maps/Scenario.h"

// A scenario is one archive: its world map, its banner, and one record for each combat map.

inline constexpr std::string_view ScenarioFolderName = "maps";
inline constexpr std::string_view ScenarioExtension = ".mini";
inline constexpr std::string_view ScenarioRecordKey = "minimap.data";
inline constexpr std::string_view BannerRecordKey = "banner.image";
inline constexpr std::string_view MapRecordExtension = ".map";

/// Whether a record of this key is taken for a combat map.
bool IsMapRecordKey(std::string_view Key);

/// Nothing when the archive or its world map cannot be read.
std::optional<TScenario> ReadScenarioFromArchive(const TPath& Archive);

/// Nothing when the archive or that map cannot be read.
std::optional<TCombatMap> ReadMapFromArchive(const TPath& Archive, std::string_view Key);
