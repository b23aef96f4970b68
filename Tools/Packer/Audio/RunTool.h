#pragma once

#include "Base/Bytes.h"

#include <string>

namespace Packer {

/// Runs a program to its end, without a shell, and returns its standard output.
/// Throws, with the program's own complaint, when it is missing or fails.
TBytes RunTool(const std::string& Program, const std::vector<std::string>& Arguments, TByteView Input = {});

} // namespace Packer
