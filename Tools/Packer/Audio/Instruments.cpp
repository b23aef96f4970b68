#include "Packer/Audio/Instruments.h"

#include <algorithm>

namespace Packer {

const TInstrument* FindInstrument(std::string_view Name)
{
    // Struck things have overtones off the harmonic series; two partials close together shimmer.
    // clang-format off
    static const std::vector<TInstrument> Instruments{
        {"noise", {}},
        {"drop",  {{1, 1, 1}, {2, 0.12, 0.5}}},
        {"glass", {{1, 0.7, 1}, {1.003, 0.3, 0.9}, {2.32, 0.25, 0.45}, {4.25, 0.1, 0.25}, {6.63, 0.04, 0.12}}},
        {"wood",  {{1, 1, 1}, {2.76, 0.2, 0.4}, {3.93, 0.3, 0.3}, {6.3, 0.08, 0.15}}},
        {"drum",  {{1, 1, 1}, {1.5, 0.6, 0.7}, {1.98, 0.45, 0.55}, {2.44, 0.3, 0.4}, {2.9, 0.2, 0.3}, {3.6, 0.1, 0.2}}},
        {"bell",  {{0.5, 0.25, 1}, {1, 0.6, 0.9}, {1.004, 0.25, 0.9}, {1.2, 0.2, 0.55}, {1.5, 0.15, 0.5},
                   {2, 0.4, 0.5}, {2.67, 0.15, 0.3}, {3.01, 0.14, 0.25}, {4.1, 0.07, 0.15}}},
        {"harp",  {{1, 1, 1}, {2, 0.45, 0.65}, {3, 0.22, 0.45}, {4.003, 0.12, 0.3}, {5.008, 0.05, 0.2},
                   {6.015, 0.04, 0.15}, {7.02, 0.02, 0.1}}},
        {"horn",  {{1, 0.7, 1}, {1.004, 0.25, 1}, {2, 0.55, 0.9}, {1.995, 0.2, 0.9}, {3, 0.42, 0.8}, {4.006, 0.27, 0.7},
                   {4.99, 0.16, 0.6}, {6, 0.1, 0.5}, {7.01, 0.05, 0.4}, {8, 0.03, 0.3}}},
        {"choir", {{1, 0.5, 1}, {0.994, 0.3, 1}, {1.007, 0.25, 1}, {1.99, 0.2, 0.9}, {2.011, 0.18, 0.9},
                   {2.985, 0.09, 0.8}, {3.02, 0.08, 0.8}, {4.01, 0.04, 0.6}}},
    };
    // clang-format on

    const auto Found = std::ranges::find(Instruments, Name, &TInstrument::Name);
    return Found == Instruments.end() ? nullptr : &*Found;
}

} // namespace Packer
