#pragma once

#include "Platform/Files.h"

#include <pugixml.hpp>
#include <string>

namespace Packer {

/// Turns a <place> element into a nested <svg> that holds the drawing it names, whose viewport does the
/// cropping and scaling. The drawing's identifiers and classes get the prefix, so that they clash with no others.
void PlaceDrawing(pugi::xml_node Element, const TPath& ArtFolder, const std::string& Prefix);

} // namespace Packer
