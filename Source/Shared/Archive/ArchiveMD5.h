#pragma once

#include "Base/Bytes.h"

#include <array>
#include <cstdint>

using TDigest = std::array<std::uint8_t, 16>;

/// The RFC 1321 digest by which archive records and saved games are checked.
TDigest MD5Buffer(TByteView Data);
