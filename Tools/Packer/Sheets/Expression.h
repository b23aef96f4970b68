#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Packer {

/// The names a drawing can use. Every value is text; arithmetic reads it as a number.
using TVariables = std::map<std::string, std::string, std::less<>>;

/// Replaces every "{expression}" of the text by its value. Throws when one cannot be worked out.
std::string Interpolate(std::string_view Text, const TVariables& Variables);

} // namespace Packer
