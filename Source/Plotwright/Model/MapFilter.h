#pragma once

#include "Shared/Maps/MapList.h"

namespace Plotwright {

/// Narrows a list of maps down, from what the author has typed.
struct TMapFilter {
    /// Every field that is searched has to contain it, in either case.
    std::string Text;
    bool InName = false;
    bool InAuthor = false;
    bool InFileName = true;

    /// The number of origins; anything but a number in 0..32 asks for none in particular.
    std::string Players;

    bool Passes(const TMapItem& Map) const;
};

} // namespace Plotwright
