#pragma once

#include "Shared/Maps/Scenario.h"

namespace Game {

class TCampaign;

/// The guardian of a region that has no land colours; it also stands in for a missing portrait.
inline constexpr std::string_view PlainGuardianKey = "GolemWhite";

/// Puts the region's guardian into the slot after those of the wizards, unless the map has no origin
/// left. It grows stronger with their number, with the rounds played and with the bonus.
void AddGuardian(TCampaign& Campaign, const TRegion& Region, int WizardCount, int Bonus);

/// Teams the guardian up with a golem of its own kind, or with a wizard that stands on the ally item.
void PickGuardianAlly(TCampaign& Campaign);

} // namespace Game
