#pragma once

namespace Game {

class TCombat;

/// Scatters gems in the magic colours that the players can hold, on the edges of colour regions
/// for as long as there are any.
void PlaceGems(TCombat& Combat, int Count);

} // namespace Game
