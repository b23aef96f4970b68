#pragma once

#include "Platform/Files.h"

#include <string>

namespace Game {

/// What the game was asked on its command line.
struct TCommandLine {
    bool NoSound = false;
    bool NoMusic = false;

    /// A saved game loads even when its scenario has changed since.
    bool NoLoadCheck = false;

    /// The map of "-play <map>", as it was given.
    std::optional<std::string> QuickPlayMap;

    bool NoAudio() const { return NoSound || NoMusic; }
};

/// Ignores what it does not know. The program's own name is not among the parameters.
TCommandLine ParseSwitches(const std::vector<std::string>& Parameters);

} // namespace Game
