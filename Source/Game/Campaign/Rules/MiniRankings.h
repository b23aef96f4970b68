#pragma once

#include "Game/Campaign/Rules/MiniPlayers.h"
#include "Game/Core/Rules/RuleBook.h"

namespace Game {

/// Orders the world-map players: by triumphs, then by the share of their spells that they know,
/// then by capacity. Names settle what is left.
class TPlayerRankings {
public:
    TPlayerRankings(const TRuleBook& Rules, TMiniPlayers& Ranked) : Book(Rules), Players(Ranked) {}

    /// The spells that the player knows over those it could use, in 0..1.
    float SpellRatio(int Player) const;

    /// Player indexes from the leader down, as the reports list them.
    std::vector<int> Standings() const;

    /// The players whose `LastReward` is set, by name.
    std::vector<int> RewardedPlayers() const;

    /// Writes every player's `Rank`. Here, unlike in the reports, the team number comes before the name.
    void Rank();

    /// The player that `Rank` put first; -1 when there is none.
    int Winner() const;

private:
    auto MeritKey(int Player) const;
    auto NameKey(int Player) const;

    const TRuleBook& Book;
    TMiniPlayers& Players;
};

} // namespace Game
