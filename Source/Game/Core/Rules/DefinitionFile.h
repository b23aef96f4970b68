#pragma once

#include "Shared/Maps/ColorTypes.h"
#include "Shared/Text/XmlTree.h"

class TArchiveAccess;

namespace Game {

/// The elements named `ItemName` of a definition file whose root is `RootName`, with those of its
/// "external" files in their places. Nothing when any file is unreadable or includes itself.
std::optional<std::vector<TXmlNode>> ReadDefinitions(TArchiveAccess& Access, std::string_view Link,
                                                     std::string_view RootName, std::string_view ItemName);

/// What the element's "color" attribute names.
TMagicColor MagicColorOf(const TXmlNode& Node);

/// An attribute that counts gems, charges or pixels, kept small enough to add up and to draw one by one.
int AmountOf(const TXmlNode& Node, std::string_view Attribute, int Default = 0);

/// An attribute that serves as a key or a code, cut to the length that keys have everywhere.
std::string KeyOf(const TXmlNode& Node, std::string_view Attribute);

} // namespace Game
