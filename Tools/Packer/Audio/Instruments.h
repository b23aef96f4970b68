#pragma once

#include <string_view>
#include <vector>

namespace Packer {

/// One sine of an instrument's tone, relative to the note that is played.
struct TPartial {
    double Pitch;
    double Level;
    double Decay;
};

/// A sum of sines, or a band of noise when it has none.
struct TInstrument {
    std::string_view Name;
    std::vector<TPartial> Partials;
};

/// Null for an unknown name.
const TInstrument* FindInstrument(std::string_view Name);

} // namespace Packer
