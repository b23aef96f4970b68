#include "Game/Core/Rules/DefinitionFile.h"

#include "Base/Lists.h"
#include "Base/Text.h"
#include "Shared/Archive/ArchiveAccess.h"

namespace Game {
namespace {

constexpr std::size_t LongestKey = 255;
constexpr int LargestAmount = 999;

/// Follows the external links of one definition file.
struct TDefinitionReader {
    TArchiveAccess& Access;
    std::string_view RootName;
    std::string_view ItemName;
    std::vector<TXmlNode> Items;

    /// The files being read, by content: one file has many spellings as a link.
    std::vector<TBytes> Open;

    bool Read(std::string_view Link)
    {
        std::optional<TBytes> Bytes = Access.Read(Link);
        std::optional<TXmlNode> Root = Bytes ? ParseXml(*Bytes) : std::nullopt;
        if (!Root || Root->Name != RootName || Contains(Open, *Bytes))
            return false;

        Open.push_back(std::move(*Bytes));
        for (TXmlNode& Child : Root->Children) {
            if (Child.Name == ItemName)
                Items.push_back(std::move(Child));
            else if (Child.Name == "external" && !Child.Text("link").empty() && !Read(Child.Text("link")))
                return false;
        }
        Open.pop_back();
        return true;
    }
};

} // namespace

std::optional<std::vector<TXmlNode>> ReadDefinitions(TArchiveAccess& Access, std::string_view Link,
                                                     std::string_view RootName, std::string_view ItemName)
{
    TDefinitionReader Reader{Access, RootName, ItemName};
    if (!Reader.Read(Link))
        return std::nullopt;
    return std::move(Reader.Items);
}

TMagicColor MagicColorOf(const TXmlNode& Node)
{
    static constexpr std::string_view Names[] = {"yellow", "blue", "red", "purple", "green"};
    return static_cast<TMagicColor>(IndexOf(Names, LowerCase(Node.Text("color"))));
}

int AmountOf(const TXmlNode& Node, std::string_view Attribute, int Default)
{
    return std::clamp(Node.Integer(Attribute, Default), -LargestAmount, LargestAmount);
}

std::string KeyOf(const TXmlNode& Node, std::string_view Attribute)
{
    return Node.Text(Attribute).substr(0, LongestKey);
}

} // namespace Game
