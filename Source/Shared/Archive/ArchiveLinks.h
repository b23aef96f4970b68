#pragma once

#include "Platform/Files.h"

#include <optional>
#include <string>
#include <string_view>

/// Where a link such as "/wizards.data | spells.xml" or "/extra/spells.xml" leads.
struct TLinkTarget {
    TPath File;

    /// None when the link names a plain file.
    std::optional<std::string> RecordKey;
};

bool IsArchiveLink(std::string_view Link);
TLinkTarget ResolveLink(const TPath& ProgramFolder, std::string_view Link);
