#pragma once

#include "Fieldwright/Model/GameMap.h"
#include "Platform/Files.h"

namespace Fieldwright {

/// How opening or saving went, in the words to show the user.
struct TFileOutcome {
    bool Succeeded = false;
    std::string Message;
};

/// The map and the file it lives in. A command that fails changes neither.
class TMapDocument {
public:
    /// Starts with a randomly coloured map that has no file.
    TMapDocument(TRandom& Chance, bool RepairCellsOnLoadAndSave);

    TGameMap Map;

    /// Empty until the map has been opened or saved.
    const TPath& MapFileName() const { return FileName; }

    /// True while the next Save would write something else than it would have when the map was begun, opened or
    /// last saved.
    bool Modified() const;

    void New(std::string Name, std::string Author, TPoint Size);
    TFileOutcome Open(const TPath& File);
    TFileOutcome SaveMap(const TPath& File);

private:
    /// Repairs the map, and words what was wrong with it or else the success.
    std::string Repair(std::string_view Success);

    /// What a save would write now, with the same random choices every time.
    TBytes SavedForm() const;

    TRandom& Random;
    bool FixEnabled;
    TPath FileName;
    TBytes Unmodified;
};

} // namespace Fieldwright
