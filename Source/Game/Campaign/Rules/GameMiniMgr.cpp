#include "Game/Campaign/Rules/GameMiniMgr.h"

#include "Base/Lists.h"
#include "Game/Campaign/Rules/AILevels.h"
#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/Rules/RegionCombat.h"
#include "Game/Campaign/Rules/Rewards.h"
#include "Game/Campaign/Rules/StartingMagic.h"

namespace Game {

void TMiniManager::NewCampaign()
{
    Campaign.Players.Shuffle(Campaign.Random);
    GrantStartingMagic(Campaign);
    AssignAILevels(Campaign);
    Begin(TCampaignState::RoundBreak, 0);
}

void TMiniManager::Resume(int Round)
{
    Begin(TCampaignState::PlayersMoving, Round);
}

void TMiniManager::Begin(TCampaignState State, int Round)
{
    CampaignState = State;
    CampaignRound = Round;
    Difficulty = Campaign.Players.MeanAIStrength();
    WhiteOut = FullWhiteOut;
    CombatPending = false;
    RewardsGiven = false;
    Campaign.Listener().CampaignBegan();
}

void TMiniManager::Process()
{
    switch (CampaignState) {
    case TCampaignState::RoundBreak: return ProcessRoundBreak();
    case TCampaignState::PlayersMoving: return ProcessMoves();
    case TCampaignState::RegionsResolving: return ProcessRegions();
    }
}

void TMiniManager::ProcessRoundBreak()
{
    if (Campaign.Players.IsCampaignDecided(Campaign.Map.TriumphsToWin)) {
        DeclareWinner();
        return;
    }

    if (AreRewardsDue()) {
        RewardsGiven = true;
        DrawRewards(Campaign);
        GrantRewards(Campaign);
        Campaign.Listener().RewardsGranted();
        return;
    }

    // The new order of play is drawn while the pawns are out of sight.
    if (WhiteOut == FullWhiteOut)
        Campaign.Players.Shuffle(Campaign.Random);
    if (!FadeTo(0))
        return;

    ++CampaignRound;
    Campaign.Players.RollDice(Campaign.Random);
    Campaign.Players.StartRound();
    CampaignState = TCampaignState::PlayersMoving;
}

void TMiniManager::ProcessMoves()
{
    FadeTo(0);
    if (!Campaign.Players.AllFinished())
        return;

    Campaign.Saves.AutoSave();
    Campaign.Listener().AutoSaved();
    RegionsToVisit = Sequence(Campaign.Map.Regions.Count());
    CampaignState = TCampaignState::RegionsResolving;
}

void TMiniManager::ProcessRegions()
{
    Campaign.Listener().ResolvingRegions();
    if (std::exchange(CombatPending, false))
        ApplyRegionCombatResults(Campaign);

    if (RegionsToVisit.empty()) {
        Campaign.Saves.DeleteAutoSave();
        RewardsGiven = false;
        CampaignState = TCampaignState::RoundBreak;
    } else if (FadeTo(FullWhiteOut) && PrepareCombat(Campaign, Campaign.Random.Take(RegionsToVisit))) {
        CombatPending = true;
        Campaign.Listener().CombatPrepared();
    }
}

bool TMiniManager::AreRewardsDue() const
{
    const int Interval = Campaign.Map.RewardInterval;
    return !RewardsGiven && Interval > 0 && CampaignRound > 0 && CampaignRound % Interval == 0;
}

void TMiniManager::DeclareWinner()
{
    Campaign.Rankings.Rank();
    const int Winner = Campaign.Rankings.Winner();

    const std::string& Code = Campaign.Map.GiveCode;
    PendingKeyCode.clear();
    if (Campaign.Players[Winner].IsHuman() && !Code.empty() && !Campaign.KeyCodes.HasKey(Code)) {
        PendingKeyCode = Code;
        Campaign.KeyCodes.AddKey(Code);
        Campaign.KeyCodes.SaveToRegistry(Campaign.Store);
    }
    Campaign.Listener().CampaignWon(Winner);
}

bool TMiniManager::FadeTo(int Target)
{
    constexpr int FadeStep = 8;
    WhiteOut = Approach(WhiteOut, Target, FadeStep);
    return WhiteOut == Target;
}

} // namespace Game
