#pragma once

#include "Platform/Files.h"

/// Creates an empty file that only this user may open, in the system's temporary folder and under a new
/// name that begins with the prefix. The path is empty when that fails; removing the file is up to the caller.
TPath MakeTempFileName(std::string_view Prefix);
