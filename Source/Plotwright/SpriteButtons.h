#pragma once

#include "Editing/ToolButtons.h"
#include "Painting/MinimapImages.h"

namespace Plotwright {

// Buttons that show the world map's own pictures.

/// In the order of `TMinimapItem`.
QList<TButtonLook> ItemButtonLooks(const TMinimapImages& Images);

/// In the order of `TMagicColor`.
QList<TButtonLook> LandButtonLooks(const TMinimapImages& Images);

} // namespace Plotwright
