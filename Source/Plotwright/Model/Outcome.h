#pragma once

#include <string>
#include <vector>

namespace Plotwright {

/// What a command has to tell the author.
struct TOutcome {
    std::string Status;              ///< For the status line.
    std::vector<std::string> Errors; ///< One error box each.

    bool Succeeded() const { return Errors.empty(); }
};

} // namespace Plotwright
