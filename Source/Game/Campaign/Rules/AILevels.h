#pragma once

namespace Game {

class TCampaign;

/// Turns each player's control kind into its input device, or into a move level drawn anew for
/// the next combat.
void AssignAILevels(TCampaign& Campaign);

} // namespace Game
