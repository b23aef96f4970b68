#pragma once

#include "Game/Campaign/Rules/CampaignListener.h"
#include "Game/Campaign/Rules/GameMiniMgr.h"
#include "Game/Campaign/Rules/LineUp.h"
#include "Game/Campaign/Rules/MiniRankings.h"
#include "Game/Campaign/Rules/SavedGames.h"
#include "Game/Campaign/Rules/WorldTurn.h"
#include "Game/Core/Rules/Combat.h"
#include "Shared/Maps/MapList.h"

class TGameMessages;
class TUserStore;

namespace Game {

/// What a campaign borrows from the program around it.
struct TCampaignHost {
    TRuleBook& Book;     ///< The set-up adds secret words to it.
    TKeyCodes& KeyCodes; ///< Those of the book; a victory adds to them,
    TUserStore& Store;   ///< and keeps them here.
    const TGameMessages& Phrases;
    TCombat& Combat; ///< Where its combats are fought. The campaign draws from the same generator.
    TPath ProgramFolder;
};

/// A scenario archive that has been read and found sound, but is not being played yet.
struct TOpenedScenario {
    TPath FileName;
    TGameMinimap Map;
    TMapList MapList;
};

/// A whole campaign, with no screen; one object serves one campaign after another.
///
/// To play one: `LoadScenario`, change `Players` as far as `LineUp` allows, and `Manager.NewCampaign`;
/// or `Saves.LoadGameFromFile`. Then `Tick` while the world map is shown, and do as the listener is told.
class TCampaign {
public:
    explicit TCampaign(const TCampaignHost& Host);

    TCampaign(const TCampaign&) = delete;
    TCampaign& operator=(const TCampaign&) = delete;

    /// Takes on a scenario with its default line-up; false, with nothing changed, when it is unreadable.
    [[nodiscard]] bool LoadScenario(const TPath& Archive);

    /// One sixtieth of a second on the world map. While the turn is held the pawns stand still.
    void Tick(bool TurnHeld = false);

    /// Null puts the silent listener back.
    void SetListener(TCampaignListener* NewListener) { Audience = NewListener ? NewListener : &Nobody; }
    TCampaignListener& Listener() const { return *Audience; }

    const TWizard* WizardOf(const TMiniPlayer& Player) const { return Book.Wizards.GetWizard(Player.Wizard); }

    /// The item that a player stands on; none for an index that names no player.
    TMinimapItem GetMiniPlayerItem(int Player) const;

    TRuleBook& Book;
    TKeyCodes& KeyCodes;
    TUserStore& Store;
    const TGameMessages& Phrases;
    TCombat& Combat;
    TRandom& Random;

    TPath ScenarioFileName;
    TGameMinimap Map;
    TMapList MapList;
    TMiniPlayers Players;

    TLineUp LineUp{*this};
    TWorldTurn Turn{*this};
    TMiniManager Manager{*this};
    TPlayerRankings Rankings{Book, Players};
    TSavedGames Saves;

private:
    friend class TSavedGames;

    std::optional<TOpenedScenario> OpenScenario(const TPath& Archive) const;
    void Adopt(TOpenedScenario Scenario);

    TCampaignListener Nobody;
    TCampaignListener* Audience = &Nobody;
};

} // namespace Game
