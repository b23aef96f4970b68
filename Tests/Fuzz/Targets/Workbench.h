#pragma once

#include "Game/Core/Rules/RuleBook.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Text/GameMsgs.h"
#include "Support/TemporaryFolder.h"

namespace Fuzz {

/// What lasts from one input to the next: the game's packed content, and a program folder to write in.
class TWorkbench {
public:
    /// Throws when the content is not there.
    explicit TWorkbench(const TPath& ContentFolder);

    /// The bytes behind a link into the packed content.
    TBytes Shipped(std::string_view Link);

    /// The files of the packed "maps" folder that have this extension, by name.
    std::vector<TPath> ShippedFiles(std::string_view Extension) const;

    /// Puts a file into the folder and returns its path.
    TPath Put(std::string_view Name, TByteView Bytes) const;

    TArchiveAccess Content;
    TGameMessages Phrases;

    /// The shipped spells and wizards, all of them unlocked.
    TKeyCodes KeyCodes;
    Game::TRuleBook Book{KeyCodes};

    const TTemporaryFolder Folder;
};

inline TBytes CopyOf(TByteView Bytes)
{
    return {Bytes.begin(), Bytes.end()};
}

} // namespace Fuzz
