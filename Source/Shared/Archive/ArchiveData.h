#pragma once

#include "Base/Bytes.h"

#include <optional>

enum class TPackLevel { Fastest, Default, Smallest };

/// The source as one zlib stream.
std::optional<TBytes> CompressData(TByteView Source, TPackLevel Level);

/// Inflates a zlib stream; one that is damaged or holds more than Capacity bytes gives nothing.
std::optional<TBytes> DecompressData(TByteView Source, std::size_t Capacity);
