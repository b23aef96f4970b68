#pragma once

#include "Base/Text.h"

#include <set>

namespace Game {

/// The secret words typed as player names since the program started. Case is ignored.
class TCheatCodes {
public:
    void AddUnique(std::string_view Word) { Words.insert(LowerCase(Word)); }
    bool Contains(std::string_view Word) const { return Words.contains(LowerCase(Word)); }

private:
    std::set<std::string> Words;
};

} // namespace Game
