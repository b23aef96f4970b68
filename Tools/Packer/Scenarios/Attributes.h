#pragma once

#include <pugixml.hpp>
#include <span>
#include <string>
#include <vector>

namespace Packer {

/// The author of every map and scenario that ships with the game.
inline constexpr char ShippedAuthor[] = "Velunia Games";

/// The position of a word among those allowed. Throws, with the choices, when it is none of them.
int IndexOfWord(std::string_view Word, std::span<const std::string_view> Choices);

/// Reads the attributes of one element, and throws at any that is missing, malformed or unheard of.
class TAttributes {
public:
    TAttributes(pugi::xml_node Source, std::initializer_list<std::string_view> Known);

    bool Has(const char* Name) const { return !Element.attribute(Name).empty(); }

    std::string Text(const char* Name, std::size_t Longest = std::string::npos) const;
    std::string TextOrEmpty(const char* Name, std::size_t Longest = std::string::npos) const;
    std::vector<std::string> Words(const char* Name) const;
    int Number(const char* Name, int Lowest, int Highest) const;
    char Sign(const char* Name) const { return Text(Name, 1).front(); }

    /// The choices are the names of the enumeration's values, in their order.
    template <class TEnum>
    TEnum Choice(const char* Name, std::span<const std::string_view> Choices) const
    {
        return static_cast<TEnum>(IndexOfWord(Text(Name), Choices));
    }

private:
    [[noreturn]] void Refuse(std::string_view Name, std::string_view Reason) const;

    pugi::xml_node Element;
};

} // namespace Packer
