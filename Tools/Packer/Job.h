#pragma once

#include "Platform/Files.h"

#include <functional>
#include <string>
#include <vector>

namespace Packer {

inline constexpr char MediaArchive[] = "media.data";
inline constexpr char WizardsArchive[] = "wizards.data";
inline constexpr char SoundsArchive[] = "sounds.data";

/// The making of one archive record or of one loose file.
struct TJob {
    /// What a failure is blamed on.
    TPath Source;

    /// Empty for a loose file, whose name is then its path below the program folder.
    std::string Archive;
    std::string Name;

    /// Everything the result depends on, apart from code. It is made again only when this changes.
    std::string Inputs;

    /// Runs on any thread, and throws with the reason when it fails.
    std::function<TBytes()> Make;
};

/// One sort of content.
struct TJobKind {
    /// Lists the jobs for the folder Content/. It runs on every build, so slow work belongs in `Make`.
    std::function<std::vector<TJob>(const TPath& ContentFolder)> Plan;

    /// The files and folders of the project whose code shapes the results.
    std::vector<TPath> Code;
};

/// Every sort of content that the game has.
std::vector<TJobKind> AllJobKinds();

} // namespace Packer
