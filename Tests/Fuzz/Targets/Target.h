#pragma once

#include "Fuzz/Targets/Workbench.h"

namespace Fuzz {

/// One reader under attack. `Run` hands it any bytes at all, and then uses what it accepted as a program would,
/// because a value that loads may still do harm later. It throws when the outcome is unsound.
struct TTarget {
    std::string_view Name;
    void (*Run)(TWorkbench& Bench, TByteView Input);

    /// Sound inputs for the search to start from.
    std::vector<TBytes> (*Seeds)(TWorkbench& Bench);
};

extern const TTarget ArchiveTarget, SettingsTarget, TextTarget;
extern const TTarget ImageTarget, FontTarget, BannerTarget;
extern const TTarget MapTarget, ScenarioTarget, SavedGameTarget, SpellsTarget, WizardsTarget;

inline constexpr std::array AllTargets{&ArchiveTarget,   &SettingsTarget, &TextTarget,   &ImageTarget,
                                       &FontTarget,      &BannerTarget,   &MapTarget,    &ScenarioTarget,
                                       &SavedGameTarget, &SpellsTarget,   &WizardsTarget};

} // namespace Fuzz
