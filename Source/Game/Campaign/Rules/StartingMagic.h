#pragma once

namespace Game {

class TCampaign;

/// Raises or strips each wizard's own magic to the scenario's starting level. Computers begin
/// with less in an easier scenario and with more in a harder one.
void GrantStartingMagic(TCampaign& Campaign);

} // namespace Game
