#pragma once

#include "Shared/Maps/Scenario.h"

#include <pugixml.hpp>

namespace Packer {

/// Reads a file of Content/Scenarios/. Throws with the reason when it does not describe a sound scenario.
TScenario ParseScenarioSource(pugi::xml_node Root);

} // namespace Packer
