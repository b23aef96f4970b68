#pragma once

#include "Base/Random.h"
#include "Game/Core/Audio/GameMusic.h"

#include <functional>
#include <set>

namespace Game {

/// The player's own music, in shuffled order. The orders before and after the current one are kept,
/// so that stepping over either end and back again meets the same files.
class TPlaylist {
public:
    using TScanProgress = std::function<void(const TPath& Folder)>;

    TPlaylist(TGameMusic& OwnMusic, TRandom& OwnRandom) : Music(OwnMusic), Random(OwnRandom) {}

    /// Replaces the list with the music in a folder and all below it; true when there is any.
    bool Scan(const TPath& Folder, const TScanProgress& Progress = {});

    /// Both return the caption of the file they start, such as "3. Song.ogg"; empty for an empty list
    /// or a file that does not start, which is then passed over without a word.
    std::string PlayNext();
    std::string PlayPrevious();

    const std::vector<TPath>& Files() const { return FileNames; }

private:
    using TOrder = std::vector<int>;

    void ScanFolder(const TPath& Folder, const TScanProgress& Progress, std::set<TPath>& Visited);
    void AddFolderFiles(const std::vector<TPath>& Entries);
    void ShuffleAll();
    TOrder NewOrder();
    std::string PlayCurrent();

    TGameMusic& Music;
    TRandom& Random;
    std::vector<TPath> FileNames;
    TOrder PreviousOrder;
    TOrder CurrentOrder;
    TOrder NextOrder;
    int Position = -1;
};

} // namespace Game
