#include "Packer/Scenarios/Attributes.h"

#include "Base/Text.h"
#include "Packer/Sheets/Values.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Packer {

int IndexOfWord(std::string_view Word, std::span<const std::string_view> Choices)
{
    const auto Found = std::ranges::find(Choices, Word);
    if (Found == Choices.end())
        throw std::runtime_error(fmt::format("\"{}\" is none of {}", Word, fmt::join(Choices, ", ")));
    return static_cast<int>(Found - Choices.begin());
}

TAttributes::TAttributes(pugi::xml_node Source, std::initializer_list<std::string_view> Known) : Element(Source)
{
    for (const pugi::xml_attribute Attribute : Element.attributes())
        if (std::ranges::find(Known, Attribute.name()) == Known.end())
            Refuse(Attribute.name(), "means nothing");
}

std::string TAttributes::Text(const char* Name, std::size_t Longest) const
{
    std::string Value = TextOrEmpty(Name, Longest);
    if (Value.empty())
        Refuse(Name, "is missing");
    return Value;
}

std::string TAttributes::TextOrEmpty(const char* Name, std::size_t Longest) const
{
    std::string Value = Element.attribute(Name).value();
    if (Value.size() > Longest)
        Refuse(Name, fmt::format("is longer than {}", Longest));
    return Value;
}

std::vector<std::string> TAttributes::Words(const char* Name) const
{
    return ParseList(TextOrEmpty(Name));
}

int TAttributes::Number(const char* Name, int Lowest, int Highest) const
{
    const std::optional<int> Value = ParseInt(Text(Name));
    if (!Value || *Value < Lowest || *Value > Highest)
        Refuse(Name, fmt::format("must be {} to {}", Lowest, Highest));
    return *Value;
}

void TAttributes::Refuse(std::string_view Name, std::string_view Reason) const
{
    throw std::runtime_error(fmt::format("\"{}\" of <{}> {}", Name, Element.name(), Reason));
}

} // namespace Packer
