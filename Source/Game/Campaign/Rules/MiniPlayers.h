#pragma once

#include "Game/Campaign/Rules/MiniPlayer.h"

namespace Game {

/// Where the current player's move stands. The numbers are saved.
enum class TTurnPhase {
    Choosing = 1, ///< The next player that can move is sought.
    Walking,      ///< It walks what the dice gave.
    Arrived,      ///< The dice go, and a human gets the action menu.
    Leaving,      ///< A human walks the fast-start steps chosen there, if any.
};

/// The wizards of a campaign, in the order in which they move this round.
class TMiniPlayers {
public:
    int Count() const { return CountOf(Players); }

    TMiniPlayer& operator[](int Index) { return Players[Index]; }
    const TMiniPlayer& operator[](int Index) const { return Players[Index]; }

    /// Null when there is no such player.
    TMiniPlayer* GetPlayer(int Index) { return IsIndexOf(Index, Players) ? &Players[Index] : nullptr; }
    const TMiniPlayer* GetPlayer(int Index) const { return IsIndexOf(Index, Players) ? &Players[Index] : nullptr; }

    auto begin() { return Players.begin(); }
    auto end() { return Players.end(); }
    auto begin() const { return Players.begin(); }
    auto end() const { return Players.end(); }

    /// Also forgets whose turn it was.
    void Clear() { *this = {}; }
    void AddPlayer(TMiniPlayer Player) { Players.push_back(std::move(Player)); }

    /// The indexes of the players that stand in a region.
    std::vector<int> InRegion(const TGameMinimap& Map, int Region) const;

    /// Whether any player but that one stands on the cell; -1 asks about all of them.
    bool IsOccupiedByOther(int Index, TPoint Cell) const;
    bool IsSharingCell(int Index) const { return IsOccupiedByOther(Index, Players[Index].Cell); }

    void Shuffle(TRandom& Random) { Random.Shuffle(Players); }
    void RollDice(TRandom& Random);
    void StartRound();

    /// Makes the next player that can move the current one; false when none can.
    bool NextActive();
    bool AllFinished() const;

    int MostTriumphs() const;

    /// Someone has enough triumphs, and nobody outside that player's team has as many.
    bool IsCampaignDecided(int TriumphsToWin) const;

    /// From 0 when all computers are easy to 1 when all are the strongest; 0.5 without computers.
    float MeanAIStrength() const;

    /// The wizard that stands for the people playing: the current player's if that is a human, else
    /// the first human's, else the current player's after all; -1 without players.
    int GetHumanWizard() const;

    int Current = 0;
    TTurnPhase TurnPhase = TTurnPhase::Choosing;

    bool operator==(const TMiniPlayers&) const = default;

private:
    std::vector<TMiniPlayer> Players;
};

} // namespace Game
