#pragma once

#include "Platform/Files.h"

/// A fresh folder that goes away with all it holds. Its name has a blank and a non-ASCII letter,
/// as a player's program folder may.
class TTemporaryFolder {
public:
    TTemporaryFolder();
    ~TTemporaryFolder();
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;

    TPath operator/(const TPath& Name) const { return Path / Name; }

    const TPath Path;
};
