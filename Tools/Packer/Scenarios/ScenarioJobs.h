#pragma once

#include "Packer/Job.h"

namespace Packer {

/// An archive in "maps/" for every file of Scenarios/, with its banner and the maps of Maps/ that its regions
/// name, and a file beside them for every loose map.
std::vector<TJob> PlanScenarios(const TPath& ContentFolder);

} // namespace Packer
