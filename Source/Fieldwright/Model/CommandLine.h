#pragma once

#include "Platform/Files.h"

#include <span>
#include <string>

namespace Fieldwright {

/// What the program was started for.
struct TCommandLine {
    TPath MapFileName;      ///< Absolute, since it may be handed to a program in another folder; or empty.
    bool EditMode = false;  ///< "-edit": working on one file for the scenario editor.
    bool FixEnabled = true; ///< "-nofix" keeps damaged cells as they are.
};

/// The last argument with a "." in it is the map; whatever else is no switch is ignored.
TCommandLine ParseCommandLine(std::span<const std::string> Arguments);

} // namespace Fieldwright
