#pragma once

#include "Game/Core/Rules/Players/PlayerUsage.h"

namespace Game {

/// What a player chose most often; the first of them on a tie.
struct TFavorite {
    /// -1 when the player never chose anything.
    int Index = -1;
    int Count = 0;
    int Percentage = 0;
};

TFavorite FavoriteColor(const TPlayerUsage& Usage);
TFavorite FavoriteSpell(const TPlayerUsage& Usage, int SpellCount);

} // namespace Game
