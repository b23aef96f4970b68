#include "Packer/Sheets/Values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Packer {
namespace {

unsigned ParseColor(std::string_view Text)
{
    constexpr size_t Length = std::string_view("#rrggbb").size();
    unsigned Color = 0;
    if (Text.size() != Length || Text.front() != '#'
        || std::from_chars(Text.begin() + 1, Text.end(), Color, 16).ptr != Text.end())
        throw std::runtime_error(fmt::format("\"{}\" is not a #rrggbb colour", Text));
    return Color;
}

} // namespace

double ParseNumber(std::string_view Text)
{
    double Number = 0;
    const auto [End, Error] = std::from_chars(Text.begin(), Text.end(), Number);
    if (Error != std::errc() || End != Text.end())
        throw std::runtime_error(fmt::format("\"{}\" is not a number", Text));
    return Number;
}

std::string NumberText(double Number)
{
    if (!std::isfinite(Number))
        throw std::runtime_error("the result is not a finite number");

    // Rounding keeps the last bits of the maths library out of the pictures; adding zero turns -0 into 0.
    constexpr double Steps = 1e6;
    return fmt::format("{}", std::round(Number * Steps) / Steps + 0.0);
}

std::vector<std::string> ParseList(std::string_view Text)
{
    constexpr std::string_view Separators = " ,\n\t";
    std::vector<std::string> Items;
    for (size_t Start = Text.find_first_not_of(Separators); Start != Text.npos;) {
        const size_t End = Text.find_first_of(Separators, Start);
        Items.emplace_back(Text.substr(Start, End - Start));
        Start = Text.find_first_not_of(Separators, End);
    }
    return Items;
}

TOutline ParseOutline(std::string_view Text)
{
    const std::vector<std::string> Numbers = ParseList(Text);
    if (Numbers.size() % 2 != 0)
        throw std::runtime_error(fmt::format("\"{}\" is not a list of points", Text));

    TOutline Outline;
    for (size_t Index = 0; Index < Numbers.size(); Index += 2)
        Outline.emplace_back(ParseNumber(Numbers[Index]), ParseNumber(Numbers[Index + 1]));
    return Outline;
}

std::string OutlineText(const TOutline& Outline)
{
    std::string Text;
    for (const glm::dvec2& Point : Outline)
        Text += fmt::format("{}{},{}", Text.empty() ? "" : " ", NumberText(Point.x), NumberText(Point.y));
    return Text;
}

std::string MixColorTexts(std::string_view From, std::string_view To, double Weight)
{
    const unsigned First = ParseColor(From);
    const unsigned Second = ParseColor(To);
    const auto Channel = [&](int Shift) {
        return std::lround(std::lerp((First >> Shift) & 0xFF, (Second >> Shift) & 0xFF, std::clamp(Weight, 0.0, 1.0)));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", Channel(16), Channel(8), Channel(0));
}

} // namespace Packer
