#pragma once

#include "Shared/Archive/ArchiveFormat.h"
#include "Shared/Maps/ScenarioArchive.h"

namespace Plotwright {

// The editor keeps no file open: each of these opens the archive, does one thing and closes it.
// Storing creates the archive when it is missing, and a failure leaves it as it was.

std::optional<TBytes> LoadRecord(const TPath& Archive, std::string_view Key);
bool StoreRecord(const TPath& Archive, std::string_view Key, TByteView Bytes, TRecordType Type);

/// Stores a combat map under the key, or else under the file's name. Anything that is no readable map
/// under a map's name is refused: it could replace the world map or keep the scenario from opening.
bool AddFileToArchive(const TPath& Archive, const TPath& File, std::string Key = {});

bool ExtractRecordToFile(const TPath& Archive, std::string_view Key, const TPath& File);

/// Replaces the world map and keeps the other records.
bool SaveGameContent(const TPath& Archive, const TScenario& Scenario);

/// Replaces whatever the file is with an archive of just this world map.
bool CreateGameArchive(const TPath& Archive, const TScenario& Scenario);

/// A moment of `LocalDateTime` as in "07-Mar-2009, 14:05".
std::string FormatDateTime(double DateTime);
std::string FormatNowDateTime();

} // namespace Plotwright
