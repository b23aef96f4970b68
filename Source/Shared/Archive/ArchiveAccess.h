#pragma once

#include "Shared/Archive/ArchiveAuth.h"
#include "Shared/Archive/ArchiveDb.h"
#include "Shared/Archive/GameArchives.h"

/// A program's way to its content: the program folder, the authoriser and the key provider.
/// For one thread only.
class TArchiveAccess {
public:
    explicit TArchiveAccess(std::filesystem::path ProgramFolder);

    /// The bytes behind a link: "/wizards.data | spells.xml", or a plain file of the program folder.
    std::optional<TBytes> Read(std::string_view Link);

    /// Reads one record inside an authorisation.
    std::optional<TBytes> Read(TASDb& Archive, std::string_view RecordKey);

    const std::filesystem::path Folder;
    TArchiveAuth Auth;

private:
    TArchiveSecurity Security{Auth};
};
