#pragma once

#include <array>
#include <cstdint>
#include <span>

using TCipherKey = std::array<std::uint32_t, 4>;

/// Eight bytes as two little-endian words.
using TCipherBlock = std::array<std::uint32_t, 2>;

TCipherBlock XTEAEncipherBlock(TCipherBlock Block, const TCipherKey& Key);
TCipherBlock XTEADecipherBlock(TCipherBlock Block, const TCipherKey& Key);

/// Chained XTEA in place, over any number of bytes. Those that do not fill a last block are
/// masked with a key stream instead of being padded, so the size never changes.
void XTEAEncipherCBC(std::span<std::uint8_t> Data, TCipherBlock InitVector, const TCipherKey& Key);
void XTEADecipherCBC(std::span<std::uint8_t> Data, TCipherBlock InitVector, const TCipherKey& Key);
