#pragma once

#include "Packer/Job.h"
#include "Packer/Sheets/Expression.h"

namespace Packer {

/// The image of one sheet, whose expressions also see the names given.
TJob PlanSheet(const TPath& File, const TPath& ArtFolder, const TVariables& Names = {});

/// An image of "media.data" for every file of Art/Sheets/.
std::vector<TJob> PlanSheets(const TPath& ContentFolder);

} // namespace Packer
