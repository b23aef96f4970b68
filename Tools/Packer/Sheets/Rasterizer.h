#pragma once

#include "Framework/Pixmap.h"

#include <string_view>

namespace Packer {

/// Draws an SVG document at `Oversample` times the size and averages it down.
TPixmap RasterizeSvg(std::string_view Svg, TPoint Size, int Oversample);

} // namespace Packer
