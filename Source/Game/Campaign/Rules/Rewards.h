#pragma once

namespace Game {

class TCampaign;

/// Sets every player's `LastReward`. The further behind, the likelier a reward: the leader never
/// gets one, and the last always does.
void DrawRewards(TCampaign& Campaign);

/// Hands over what was drawn.
void GrantRewards(TCampaign& Campaign);

} // namespace Game
