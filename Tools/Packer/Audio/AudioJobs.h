#pragma once

#include "Packer/Job.h"

namespace Packer {

/// A record of "sounds.data" for each score in Sounds/.
std::vector<TJob> PlanSounds(const TPath& ContentFolder);

/// A file of the folder "music" for each tune in Music/.
std::vector<TJob> PlanMusic(const TPath& ContentFolder);

} // namespace Packer
