#include "Shared/Text/XmlTree.h"

#include "Base/Text.h"

#include <algorithm>
#include <pugixml.hpp>

namespace {

/// No format of ours nests this deep; the limit keeps a mangled file from exhausting the stack.
constexpr int DeepestLevel = 32;

TXmlNode CopyElement(const pugi::xml_node& Element, TXmlAttributes Treatment, int Level)
{
    TXmlNode Node{.Name = LowerCase(Element.name())};
    for (const pugi::xml_attribute& Attribute : Element.attributes()) {
        const std::string Name = Attribute.name();
        Node.Attributes.push_back({Treatment == TXmlAttributes::Verbatim ? Name : LowerCase(Name), Attribute.value()});
    }
    for (const pugi::xml_node& Child : Element.children()) {
        if (Child.type() == pugi::node_element && Level < DeepestLevel)
            Node.Children.push_back(CopyElement(Child, Treatment, Level + 1));
    }
    return Node;
}

} // namespace

std::string TXmlNode::Text(std::string_view Attribute) const
{
    const auto Found = std::ranges::find(Attributes, Attribute, &TAttribute::Name);
    return Found != Attributes.end() ? Found->Value : std::string();
}

int TXmlNode::Integer(std::string_view Attribute, int Default) const
{
    return ParseInt(Text(Attribute)).value_or(Default);
}

bool TXmlNode::Boolean(std::string_view Attribute, bool Default) const
{
    const std::string Value = LowerCase(Text(Attribute));
    if (Value == "yes" || Value == "true")
        return true;
    if (Value == "no" || Value == "false")
        return false;
    return Default;
}

std::optional<TXmlNode> ParseXml(TByteView Bytes, TXmlAttributes Treatment)
{
    const unsigned Options = Treatment == TXmlAttributes::Verbatim ? pugi::parse_minimal : pugi::parse_default;
    pugi::xml_document Document;
    if (!Document.load_buffer(Bytes.data(), Bytes.size(), Options))
        return std::nullopt;
    return CopyElement(Document.document_element(), Treatment, 0);
}
