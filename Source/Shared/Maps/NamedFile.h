#pragma once

#include "Platform/Files.h"

/// The map or scenario that a command line names: as it is given, else in the program folder, else
/// in the "maps" folder there.
std::optional<TPath> FindNamedFile(std::string_view Name, const TPath& ProgramFolder);
