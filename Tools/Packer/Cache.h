#pragma once

#include "Platform/Files.h"

#include <functional>
#include <string>

namespace Packer {

/// A short name for a text of any length.
std::string Fingerprint(std::string_view Text);

/// Earlier results, each in a file named by the fingerprint of what it was made from. Files appear
/// whole or not at all and never change, so any number of threads and builds may share the folder.
class TCache {
public:
    explicit TCache(TPath Folder);

    /// The result kept under the key, made first if there is none.
    TBytes Fetch(const std::string& Key, const std::function<TBytes()>& Make) const;

private:
    TPath Folder;
};

/// Writes a file and its folders, unless it already holds these bytes.
void UpdateFile(const TPath& File, const TBytes& Bytes);

} // namespace Packer
