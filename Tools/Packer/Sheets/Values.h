#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Packer {

using TOutline = std::vector<glm::dvec2>;

// Numbers, outlines and colours as SVG attributes spell them. The parsers throw on anything else.

double ParseNumber(std::string_view Text);
std::string NumberText(double Number);

/// The items of a list that is separated by spaces or commas.
std::vector<std::string> ParseList(std::string_view Text);

TOutline ParseOutline(std::string_view Text);
std::string OutlineText(const TOutline& Outline);

/// The colour at Weight (0..1) between two "#rrggbb" colours.
std::string MixColorTexts(std::string_view From, std::string_view To, double Weight);

} // namespace Packer
