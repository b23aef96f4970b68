#pragma once

#include "Base/Random.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Settings/GameSettings.h"

class TLauncher;

/// What an editor gets from the world around it. `main` makes one, and so does each test.
struct TEditorContext {
    /// Reads the settings of that folder.
    TEditorContext(const TPath& ProgramFolder, TLauncher& ProgramLauncher, std::uint64_t Seed);

    TArchiveAccess Archives;
    TLauncher& Launcher;
    TRandom Random;
    TGameSettings Settings;

    const TPath& ProgramFolder() const { return Archives.Folder; }
    TPath MapsFolder() const { return ProgramFolder() / "maps"; }
};
