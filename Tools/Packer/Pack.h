#pragma once

#include "Packer/Job.h"

namespace Packer {

struct TFolders {
    /// Holds Content/ and the code of the job kinds.
    TPath Project;
    TPath Output;
    TPath Cache;
};

/// Brings the archives and loose files of the output folder up to date, on all processors.
/// Throws with the name of every bad source and its reason; the output then stays as it was.
void Pack(const std::vector<TJobKind>& Kinds, const TFolders& Folders);

} // namespace Packer
