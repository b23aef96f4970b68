#pragma once

namespace Game {

class TCombat;

/// Readies the loaded map for a combat outside any campaign: a human with the mouse on one origin,
/// a computer on each of the others, and the gems scattered.
void SetupQuickPlay(TCombat& Combat);

} // namespace Game
