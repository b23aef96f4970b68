#pragma once

#include "Shared/Maps/CombatMap.h"

#include <pugixml.hpp>

namespace Packer {

/// A file of Content/Maps/, whose README explains the signs.
struct TMapSource {
    TCombatMap Map;

    /// It also ships as a file of its own, for quick games and as an example for the editor.
    bool Loose = false;
};

/// Throws with the reason when the element does not describe a sound map.
TMapSource ParseMapSource(pugi::xml_node Root);

} // namespace Packer
