#pragma once

#include "Game/Campaign/Rules/Campaign.h"
#include "Platform/Store/UserStore.h"
#include "Shared/Text/GameMsgs.h"
#include "Support/TemporaryFolder.h"

namespace Soak {

/// A campaign with a folder of its own, which fights its combats as they come and acts for its humans at random.
/// Load a scenario, then let it play.
class TCampaignPlayer : private Game::TCampaignListener {
public:
    /// With the shipped spells and wizards, or with a copy of those given and of their codes.
    explicit TCampaignPlayer(std::uint64_t Seed);
    TCampaignPlayer(std::uint64_t Seed, const Game::TRuleBook& Rules);

    /// Plays up to the next roll of the dice; false when a victory comes first.
    bool PlayRound();

    /// Returns the winner; throws when none is ever found.
    const Game::TMiniPlayer& PlayToVictory(const std::function<void()>& BetweenRounds = [] {});

    const TTemporaryFolder Folder;
    TUserStore Store{Folder / "store"};
    TKeyCodes KeyCodes;
    Game::TRuleBook Book{KeyCodes};
    TGameMessages Phrases;
    TRandom Random;
    Game::TCombat Combat{Book, Random};
    Game::TCampaign Campaign{{Book, KeyCodes, Store, Phrases, Combat, Folder.Path}};

    int Combats = 0;

    /// Of the world map and the combats together.
    int Ticks = 0;

private:
    void OpenActionMenu(int Player) override;
    void CombatPrepared() override { CombatDue = true; }
    void CampaignWon(int Player) override { Winner = Player; }

    bool CombatDue = false;
    int Winner = -1;
};

} // namespace Soak
