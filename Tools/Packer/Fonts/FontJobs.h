#pragma once

#include "Packer/Job.h"

namespace Packer {

/// An image and a description in "media.data" for every font of Fonts.xml.
std::vector<TJob> PlanFonts(const TPath& ContentFolder);

} // namespace Packer
