#pragma once

#include "Packer/Job.h"

namespace Packer {

/// An image of "media.data" for every file of Art/Sheets/.
std::vector<TJob> PlanSheets(const TPath& ContentFolder);

} // namespace Packer
