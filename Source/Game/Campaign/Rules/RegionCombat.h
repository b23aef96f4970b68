#pragma once

namespace Game {

class TCampaign;

/// Sets the campaign's combat up for the players in a region, and perhaps its guardian. False when
/// there is nobody to fight, or no map to fight on.
bool PrepareCombat(TCampaign& Campaign, int RegionIndex);

/// Carries the recorded result of that combat back to the world-map players.
void ApplyRegionCombatResults(TCampaign& Campaign);

} // namespace Game
