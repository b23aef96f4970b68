#include "Fieldwright/Model/WeightText.h"

#include "Base/Text.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>

namespace Fieldwright {

std::string FormatWeight(float Weight)
{
    std::string Text = fmt::format("{:.6f}", Weight);
    while (Text.ends_with('0') && !Text.ends_with(".0"))
        Text.pop_back();
    return Text;
}

float ParseWeight(std::string_view Text)
{
    const std::optional<double> Number = ParseFloat(Text);
    const bool IsWeight = Number && *Number >= 0 && *Number <= std::numeric_limits<float>::max();
    return IsWeight ? static_cast<float>(*Number) : 1.0f;
}

float StepWeight(float Weight, bool Up)
{
    constexpr float Step = 0.25f;
    return Up ? Weight + Step : std::max(Weight - Step, Step);
}

} // namespace Fieldwright
