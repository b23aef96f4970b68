#include "Packer/Sheets/Template.h"

#include "Packer/Sheets/Facets.h"
#include "Packer/Sheets/Placement.h"
#include "Packer/Sheets/Values.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Packer {
namespace {

constexpr int DeepestCall = 32;

pugi::xml_node CopyElement(pugi::xml_node Source, pugi::xml_node Target, const TVariables& Variables)
{
    pugi::xml_node Copy = Target.append_child(Source.name());
    for (const pugi::xml_attribute Attribute : Source.attributes())
        Copy.append_attribute(Attribute.name()) = Interpolate(Attribute.value(), Variables).c_str();
    return Copy;
}

/// Each attribute of the element becomes a name, which the later ones may already use.
void Bind(pugi::xml_node Element, TVariables& Variables)
{
    for (const pugi::xml_attribute Attribute : Element.attributes())
        Variables[Attribute.name()] = Interpolate(Attribute.value(), Variables);
}

std::vector<std::string> LoopValues(pugi::xml_node Loop, const TVariables& Variables)
{
    if (const pugi::xml_attribute List = Loop.attribute("in"))
        return ParseList(Interpolate(List.value(), Variables));

    std::vector<std::string> Values;
    const double Count = ParseNumber(Interpolate(Loop.attribute("count").value(), Variables));
    for (int Index = 0; Index < Count; ++Index)
        Values.push_back(std::to_string(Index));
    return Values;
}

} // namespace

TTemplate::TTemplate(std::filesystem::path ArtFolder, TVariables Variables)
    : ArtFolder(std::move(ArtFolder)), Outermost{std::move(Variables)}
{}

pugi::xml_node TTemplate::Expand(const pugi::xml_document& Document, pugi::xml_node Target)
{
    const pugi::xml_node Root = CopyElement(Document.document_element(), Target, Outermost.Variables);
    for (const pugi::xml_node Child : Document.document_element().children())
        ExpandNode(Child, Root, Outermost);
    return Root;
}

void TTemplate::ExpandChildren(pugi::xml_node Source, pugi::xml_node Target, TScope Scope)
{
    for (const pugi::xml_node Child : Source.children())
        ExpandNode(Child, Target, Scope);
}

void TTemplate::ExpandNode(pugi::xml_node Source, pugi::xml_node Target, TScope& Scope)
{
    const std::string_view Name = Source.name();
    if (Source.type() != pugi::node_element)
        Target.append_copy(Source);
    else if (Name == "let")
        Bind(Source, Scope.Variables);
    else if (Name == "define")
        Definitions[Source.attribute("name").value()] = DefinitionStore.append_copy(Source);
    else if (Name == "for")
        ExpandLoop(Source, Target, Scope);
    else if (Name == "content" && Scope.Caller)
        ExpandChildren(Scope.Call, Target, *Scope.Caller);
    else if (Name == "facets")
        CutFacets(CopyElement(Source, Target, Scope.Variables));
    else if (Name == "place")
        PlaceDrawing(CopyElement(Source, Target, Scope.Variables), ArtFolder, fmt::format("Placed{}-", ++PlacedCount));
    else if (std::isupper(static_cast<unsigned char>(Name.front())))
        ExpandCall(Source, Target, Scope);
    else if (const pugi::xml_node Copy = CopyElement(Source, Target, Scope.Variables); Source.first_child())
        ExpandChildren(Source, Copy, Scope);
}

void TTemplate::ExpandLoop(pugi::xml_node Loop, pugi::xml_node Target, const TScope& Scope)
{
    TScope Turn = Scope;
    for (const std::string& Value : LoopValues(Loop, Scope.Variables)) {
        Turn.Variables[Loop.attribute("each").value()] = Value;
        ExpandChildren(Loop, Target, Turn);
    }
}

void TTemplate::ExpandCall(pugi::xml_node Call, pugi::xml_node Target, const TScope& Scope)
{
    const auto Found = Definitions.find(Call.name());
    if (Found == Definitions.end())
        throw std::runtime_error(fmt::format("<{}> is not defined", Call.name()));
    if (++CallDepth > DeepestCall)
        throw std::runtime_error(fmt::format("<{}> calls itself without end", Call.name()));

    const pugi::xml_node Definition = Found->second;
    TScope Inner{Scope.Variables, Call, &Scope};
    Bind(Definition, Inner.Variables);
    for (const pugi::xml_attribute Argument : Call.attributes())
        Inner.Variables[Argument.name()] = Interpolate(Argument.value(), Scope.Variables);
    ExpandChildren(Definition, Target, std::move(Inner));
    --CallDepth;
}

} // namespace Packer
