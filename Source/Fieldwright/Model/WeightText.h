#pragma once

#include <string>
#include <string_view>

namespace Fieldwright {

/// At most six decimals and at least one: "1.0", "0.25".
std::string FormatWeight(float Weight);

/// 1 for a text that is no number, or a number that cannot be a weight.
float ParseWeight(std::string_view Text);

/// The weight a quarter up or down. Going down stops short of 0, which can only be typed.
float StepWeight(float Weight, bool Up);

} // namespace Fieldwright
