#pragma once

#include <pugixml.hpp>

namespace Packer {

/// Turns a <facets> element into a group of polygons: its outline cut like a stone, each facet shaded
/// by how it faces the light from the upper left. Content/README.md lists the attributes.
void CutFacets(pugi::xml_node Element);

} // namespace Packer
