#include "Packer/Sheets/Functions.h"

#include "Packer/Sheets/Values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <glm/trigonometric.hpp>
#include <stdexcept>

namespace Packer {
namespace {

using TTexts = std::span<const std::string>;
using TNumbers = const std::vector<double>&;

/// A value in [0, 1) that looks random but depends on the two whole numbers alone.
double Noise(double First, double Second)
{
    uint64_t Bits = std::llround(First) * 0x9E3779B97F4A7C15ULL + std::llround(Second) * 0xD1B54A32D192ED03ULL + 1;
    Bits = (Bits ^ (Bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    Bits = (Bits ^ (Bits >> 27)) * 0x94D049BB133111EBULL;
    return std::ldexp(static_cast<double>(Bits >> 32), -32);
}

/// Corners around the origin, clockwise from the top, that alternate between two radii.
std::string Corners(double Count, double EvenRadius, double OddRadius)
{
    TOutline Outline;
    for (int Index = 0; Index < Count; ++Index) {
        const double Angle = glm::radians(360.0 * Index / Count);
        const double Radius = Index % 2 == 0 ? EvenRadius : OddRadius;
        Outline.emplace_back(Radius * std::sin(Angle), -Radius * std::cos(Angle));
    }
    return OutlineText(Outline);
}

std::vector<double> Numbers(TTexts Texts)
{
    std::vector<double> Values(Texts.size());
    std::ranges::transform(Texts, Values.begin(), ParseNumber);
    return Values;
}

template <double (*Compute)(TNumbers)>
std::string Numeric(TTexts Arguments)
{
    return NumberText(Compute(Numbers(Arguments)));
}

std::string Polygon(TTexts Arguments)
{
    const std::vector<double> Values = Numbers(Arguments);
    return Corners(Values[0], Values[1], Values[1]);
}

std::string Star(TTexts Arguments)
{
    const std::vector<double> Values = Numbers(Arguments);
    return Corners(2 * Values[0], Values[1], Values[2]);
}

std::string Mix(TTexts Arguments)
{
    return MixColorTexts(Arguments[0], Arguments[1], ParseNumber(Arguments[2]));
}

std::string Item(TTexts Arguments)
{
    const std::vector<std::string> Items = ParseList(Arguments[0]);
    const double Index = ParseNumber(Arguments[1]);
    if (Index < 0 || Index >= static_cast<double>(Items.size()))
        throw std::runtime_error(fmt::format("\"{}\" has no item {}", Arguments[0], Index));
    return Items[static_cast<size_t>(Index)];
}

double Sine(TNumbers Values)
{
    return std::sin(glm::radians(Values[0]));
}
double Cosine(TNumbers Values)
{
    return std::cos(glm::radians(Values[0]));
}
double Floor(TNumbers Values)
{
    return std::floor(Values[0]);
}
double Power(TNumbers Values)
{
    return std::pow(Values[0], Values[1]);
}
double Least(TNumbers Values)
{
    return std::ranges::min(Values);
}
double Greatest(TNumbers Values)
{
    return std::ranges::max(Values);
}
double Scatter(TNumbers Values)
{
    return Noise(Values[0], Values[1]);
}

struct TFunction {
    std::string_view Name;
    size_t ArgumentCount;
    std::string (*Call)(TTexts);
};

constexpr TFunction Functions[] = {
    {"sin", 1, Numeric<Sine>},      {"cos", 1, Numeric<Cosine>}, {"floor", 1, Numeric<Floor>},
    {"pow", 2, Numeric<Power>},     {"min", 2, Numeric<Least>},  {"max", 2, Numeric<Greatest>},
    {"noise", 2, Numeric<Scatter>}, {"item", 2, Item},           {"mix", 3, Mix},
    {"polygon", 2, Polygon},        {"star", 3, Star},
};

} // namespace

std::string CallFunction(std::string_view Name, std::span<const std::string> Arguments)
{
    const auto Function = std::ranges::find(Functions, Name, &TFunction::Name);
    if (Function == std::end(Functions))
        throw std::runtime_error(fmt::format("unknown function \"{}\"", Name));
    if (Arguments.size() != Function->ArgumentCount)
        throw std::runtime_error(fmt::format("\"{}\" takes {} arguments", Name, Function->ArgumentCount));
    return Function->Call(Arguments);
}

} // namespace Packer
