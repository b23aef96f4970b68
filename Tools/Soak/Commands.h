#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Soak {

/// The seeds that a command is to play, one game each.
struct TSeeds {
    std::uint64_t First = 1;
    int Count = 0;

    /// Plays each, and prints the seed and the reason of every game that throws. True when none did.
    bool PlayEach(const std::function<void(std::uint64_t Seed)>& Play) const;

    /// The same on all processors at once. It speaks only of failures, which it puts down to the subject.
    bool PlayTogether(std::string_view Subject, const std::function<void(std::uint64_t Seed)>& Play) const;
};

// Each command has a file of its own and a row in Main.cpp, and returns whether all went well.

bool SoakCombats(const TSeeds& Seeds);
bool SoakCampaigns(const TSeeds& Seeds);
bool SoakMaps(const TSeeds& Seeds);
bool SoakScenarios(const TSeeds& Seeds);

/// One long game from the first seed; the count is of ticks.
bool SoakScreens(const TSeeds& Seeds);

} // namespace Soak
