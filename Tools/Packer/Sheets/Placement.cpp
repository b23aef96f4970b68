#include "Packer/Sheets/Placement.h"

#include "Packer/Sheets/Values.h"
#include "Packer/Sources.h"

#include <fmt/format.h>

namespace Packer {
namespace {

constexpr int DeepestInclusion = 8;

/// Appends a file's root element, with each <xi:include> replaced by the content of its file.
pugi::xml_node AppendFile(pugi::xml_node Parent, const TPath& File, int Depth)
{
    if (Depth > DeepestInclusion)
        throw TSourceError(File, "includes itself");

    pugi::xml_node Root = Parent.append_copy(ReadXml(File).document_element());
    Root.set_name("g");
    for (const pugi::xpath_node& Found : Root.select_nodes(".//xi:include")) {
        pugi::xml_node Inclusion = Found.node();
        AppendFile(Inclusion, File.parent_path() / Inclusion.attribute("href").value(), Depth + 1);
        Inclusion.set_name("g");
        Inclusion.remove_attributes();
    }
    return Root;
}

/// Puts the prefix between each marker and the name that follows it.
std::string PrefixNames(std::string Text, std::string_view Marker, const std::string& Prefix)
{
    for (size_t At = Text.find(Marker); At != Text.npos; At = Text.find(Marker, At)) {
        At += Marker.size();
        if (std::isalpha(static_cast<unsigned char>(Text[At])))
            Text.insert(At, Prefix);
    }
    return Text;
}

std::string PrefixAttribute(std::string_view Name, const std::string& Value, const std::string& Prefix)
{
    if (Name == "id" || Name == "class")
        return Prefix + fmt::to_string(fmt::join(ParseList(Value), " " + Prefix));
    return PrefixNames(Value, Name.ends_with("href") ? "#" : "url(#", Prefix);
}

void Isolate(pugi::xml_node Element, const std::string& Prefix)
{
    for (pugi::xml_attribute Attribute : Element.attributes())
        Attribute = PrefixAttribute(Attribute.name(), Attribute.value(), Prefix).c_str();
    if (Element.name() == std::string_view("style"))
        Element.text() = PrefixNames(PrefixNames(Element.text().get(), ".", Prefix), "url(#", Prefix).c_str();

    for (const pugi::xml_node Child : Element.children())
        Isolate(Child, Prefix);
}

} // namespace

void PlaceDrawing(pugi::xml_node Element, const TPath& ArtFolder, const std::string& Prefix)
{
    const pugi::xml_node Drawing = AppendFile(Element, ArtFolder / Element.attribute("file").value(), 0);
    Isolate(Drawing, Prefix);

    const std::string Size =
        fmt::format("0 0 {} {}", Drawing.attribute("width").value(), Drawing.attribute("height").value());
    const char* Whole = Drawing.attribute("viewBox").as_string(Size.c_str());
    Element.append_attribute("viewBox") = Element.attribute("crop").as_string(Whole);
    Element.set_name("svg");
    Element.remove_attribute("file");
    Element.remove_attribute("crop");
}

} // namespace Packer
