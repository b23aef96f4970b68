#pragma once

#include <string>
#include <vector>

namespace Game {

class TCampaign;

enum class TCampaignState { RoundBreak, PlayersMoving, RegionsResolving };

inline constexpr int FullWhiteOut = 255;

/// Runs a campaign in rounds: everybody moves, every region is settled in a random order, and
/// the break after that brings rewards or a winner.
class TMiniManager {
public:
    explicit TMiniManager(TCampaign& Owner) : Campaign(Owner) {}

    /// Starts the first round with the players as they have been set up.
    void NewCampaign();

    /// Goes on with the moves of a round whose players have just been loaded.
    void Resume(int Round);

    void Process();

    TCampaignState CampaignState = TCampaignState::RoundBreak;
    int CampaignRound = 0;

    /// The mean strength of the computer players in 0..1, which the guardians match.
    float Difficulty = 0.5f;

    /// How far the light cover hides the world map, in 0..255. Rounds and combats wait for it.
    int WhiteOut = 0;

    /// The progress code that the last victory granted for the first time, or nothing.
    std::string PendingKeyCode;

private:
    void Begin(TCampaignState State, int Round);
    void ProcessRoundBreak();
    void ProcessMoves();
    void ProcessRegions();
    bool AreRewardsDue() const;
    void DeclareWinner();

    /// True once the cover has got there.
    bool FadeTo(int Target);

    TCampaign& Campaign;
    std::vector<int> RegionsToVisit;
    bool CombatPending = false;
    bool RewardsGiven = false;
};

} // namespace Game
