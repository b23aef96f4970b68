#pragma once

#include "Base/Bytes.h"
#include "Framework/Pixmap.h"

#include <optional>

namespace Plotwright {

/// A ".tga" picture of grey levels, of a palette or of 24 or 32 bits, packed or not. Qt reads only those
/// that are unpacked and end in a footer, and most paint programs write neither.
std::optional<TPixmap> ReadTarga(TByteView Bytes);

} // namespace Plotwright
