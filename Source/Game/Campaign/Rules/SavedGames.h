#pragma once

#include "Game/Campaign/Rules/SaveGameLists.h"
#include "Platform/LocalTime.h"

#include <functional>

namespace Game {

class TCampaign;

/// Saves and loads a campaign. It also keeps the automatic save from before a round's combats, with
/// which one that is broken off can be undone; that file goes when this object does.
class TSavedGames {
public:
    TSavedGames(TCampaign& Owner, const TPath& Folder) : Slots(Folder), Campaign(Owner), ProgramFolder(Folder) {}
    ~TSavedGames() { DeleteAutoSave(); }

    TSavedGames(const TSavedGames&) = delete;
    TSavedGames& operator=(const TSavedGames&) = delete;

    /// Creates the folder if need be. After a failure the file is as it was.
    [[nodiscard]] bool SaveGameToFile(const TPath& File, std::string_view Title) const;

    /// After a failure the campaign is as it was.
    [[nodiscard]] bool LoadGameFromFile(const TPath& File);

    void AutoSave();
    bool AutoSaveExists() const { return !AutoSaveFile.empty(); }
    [[nodiscard]] bool LoadAutoSave() { return AutoSaveExists() && LoadGameFromFile(AutoSaveFile); }
    void DeleteAutoSave();

    TSaveGameFiles Slots;

    /// Accepts a saved game whose scenario has been edited since.
    bool NoLoadCheck = false;

    /// The date that saved games are given.
    std::function<double()> Now = LocalDateTime;

private:
    TCampaign& Campaign;
    TPath ProgramFolder;
    TPath AutoSaveFile;
};

} // namespace Game
