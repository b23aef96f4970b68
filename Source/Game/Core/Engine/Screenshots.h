#pragma once

#include "Platform/Files.h"

namespace Game {

/// The first of "screen00.png", "screen01.png" ... that the program's "screenshots" folder does not
/// have yet. The folder is created when it is missing.
TPath NextScreenshotFile(const TPath& ProgramFolder);

} // namespace Game
