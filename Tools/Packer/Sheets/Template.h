#pragma once

#include "Packer/Sheets/Expression.h"

#include <filesystem>
#include <pugixml.hpp>

namespace Packer {

/// Expands the packer's additions to SVG (expressions, <let>, <for>, <define>, <facets> and <place>)
/// into plain SVG. Names and definitions of one file stay known to the files expanded after it.
class TTemplate {
public:
    /// Placed files are looked for below the folder.
    TTemplate(std::filesystem::path ArtFolder, TVariables Variables);

    /// Appends the expansion of the document's root element to Target and returns it.
    pugi::xml_node Expand(const pugi::xml_document& Document, pugi::xml_node Target);

private:
    /// What an element sees: the names, and inside a definition the element that called it.
    struct TScope {
        TVariables Variables;
        pugi::xml_node Call{};
        const TScope* Caller = nullptr;
    };

    void ExpandChildren(pugi::xml_node Source, pugi::xml_node Target, TScope Scope);
    void ExpandNode(pugi::xml_node Source, pugi::xml_node Target, TScope& Scope);
    void ExpandLoop(pugi::xml_node Loop, pugi::xml_node Target, const TScope& Scope);
    void ExpandCall(pugi::xml_node Call, pugi::xml_node Target, const TScope& Scope);

    std::filesystem::path ArtFolder;
    TScope Outermost;
    pugi::xml_document DefinitionStore;
    std::map<std::string, pugi::xml_node, std::less<>> Definitions;
    int CallDepth = 0;
    int PlacedCount = 0;
};

} // namespace Packer
