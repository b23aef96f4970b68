#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Packer {

/// Calls one of the functions that a drawing's expressions may use. Angles are in degrees.
std::string CallFunction(std::string_view Name, std::span<const std::string> Arguments);

} // namespace Packer
