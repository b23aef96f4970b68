#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using TBytes = std::vector<std::uint8_t>;
using TByteView = std::span<const std::uint8_t>;

inline TByteView AsBytes(std::string_view Text)
{
    return {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()};
}

inline std::string_view AsText(TByteView Bytes)
{
    return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
}
