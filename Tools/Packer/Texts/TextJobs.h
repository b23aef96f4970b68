#pragma once

#include "Packer/Job.h"

namespace Packer {

/// The records of "wizards.data": the phrases and the stories, each joined from a folder of Texts/,
/// and the definitions of Rules/.
std::vector<TJob> PlanTexts(const TPath& ContentFolder);

} // namespace Packer
