#pragma once

#include "Game/Campaign/Rules/MiniPlayers.h"
#include "Shared/Archive/ArchiveMD5.h"

namespace Game {

/// The most characters of any text in a saved game.
inline constexpr int SaveTextLength = 64;

/// What the slot lists show of a saved game.
struct TSaveHeader {
    std::string WizardKey; ///< Whose portrait stands for it.
    std::string Title;
    double DateTime = 0; ///< Days since 1899-12-30.

    bool operator==(const TSaveHeader&) const = default;
};

/// Everything a saved game holds. The rest comes from the scenario archive again.
struct TSavedGame {
    TSaveHeader Header;
    std::string ScenarioFile; ///< A name in the "maps" folder.
    TDigest ScenarioDigest{};
    TMiniPlayers Players;
    int CampaignRound = 0;

    bool operator==(const TSavedGame&) const = default;
};

/// The enciphered file; nothing when the scenario's name could not be read back.
std::optional<TBytes> WriteSavedGame(const TSavedGame& Saved);

/// Nothing unless the file is a whole saved game with every number in its range. Whether its
/// wizards, spells and cells exist is for the caller to check.
std::optional<TSavedGame> ReadSavedGame(TBytes File);

std::optional<TSaveHeader> ReadSaveHeader(TBytes File);

} // namespace Game
