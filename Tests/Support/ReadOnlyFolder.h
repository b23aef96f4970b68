#pragma once

#include "Platform/Files.h"

/// While it lives, nothing in or below the folder can be created, replaced or removed. That also holds when the
/// tests run as root, whose right to ignore permissions the calling thread gives up for so long.
class TReadOnlyFolder {
public:
    explicit TReadOnlyFolder(TPath Folder);
    ~TReadOnlyFolder();

    TReadOnlyFolder(const TReadOnlyFolder&) = delete;
    TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;

private:
    TPath Path;
};
