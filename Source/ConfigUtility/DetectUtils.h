#pragma once

#include "ConfigUtility/HardwareProbe.h"
#include "Shared/Settings/GameSettings.h"

namespace ConfigUtility {

/// The adapters that a renderer sees, as entries such as "1: (Default Adapter)".
std::vector<std::string> ListAdapters(const THardwareProbe& Probe, TProviderKind Provider);

/// The modes large enough to play in: first those shaped like the desktop, then the others, each
/// group from the smallest up.
std::vector<TPoint> ListModes(const THardwareProbe& Probe, TProviderKind Provider, int AdapterIndex);

} // namespace ConfigUtility
