#include "Game/Campaign/Menus/Victory/Favorites.h"

#include <numeric>

namespace Game {

namespace {

TFavorite MostCounted(std::span<const int> Counts)
{
    const auto Most = std::ranges::max_element(Counts);
    if (Most == Counts.end() || *Most <= 0)
        return {};
    const double Total = std::accumulate(Counts.begin(), Counts.end(), 0.0);
    return {static_cast<int>(Most - Counts.begin()), *Most, Round(100 * Ratio(*Most, Total))};
}

} // namespace

TFavorite FavoriteColor(const TPlayerUsage& Usage)
{
    return MostCounted(Usage.ColorUses);
}

TFavorite FavoriteSpell(const TPlayerUsage& Usage, int SpellCount)
{
    std::vector<int> Casts(SpellCount);
    for (const int Spell : Usage.SpellsCast)
        if (IsIndexOf(Spell, Casts))
            ++Casts[Spell];
    return MostCounted(Casts);
}

} // namespace Game
