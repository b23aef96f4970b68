#pragma once

#include "ConfigUtility/HardwareProbe.h"

namespace ConfigUtility {

/// `Absent` is a machine with no DirectX at all, `TooOld` one with a version before 7.
enum class TDirectXLevel { Absent, TooOld, DirectX7, DirectX9 };

constexpr TFileVersion MakeFileVersion(TFileVersion A, TFileVersion B, TFileVersion C, TFileVersion D)
{
    return A << 48 | B << 32 | C << 16 | D;
}

struct TFoundDirectX {
    /// Major, minor and the letter's place in the alphabet, from the third byte down.
    std::uint32_t Packed = 0;

    /// Such as "9.0c".
    std::string Text;
};

/// Version 0.0 when nothing is found.
TFoundDirectX GetDirectXVersion(const THardwareProbe& Probe);

TDirectXLevel DetectDirectXLevel(const THardwareProbe& Probe);

} // namespace ConfigUtility
