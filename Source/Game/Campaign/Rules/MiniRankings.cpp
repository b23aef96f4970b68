#include "Game/Campaign/Rules/MiniRankings.h"

#include "Base/Lists.h"
#include "Base/WideText.h"
#include "Game/Core/Rules/Magic/SpellRules.h"

#include <tuple>

namespace Game {
namespace {

std::vector<int> SortedBy(int Count, const auto& Key)
{
    std::vector<int> Order = Sequence(Count);
    std::ranges::stable_sort(Order, {}, Key);
    return Order;
}

} // namespace

float TPlayerRankings::SpellRatio(int Player) const
{
    return SpellCollectionRatio(Book, Players[Player].Wizard, Players[Player].Magic);
}

auto TPlayerRankings::MeritKey(int Player) const
{
    return std::tuple(-Players[Player].Triumphs, -SpellRatio(Player), -Players[Player].Magic.GetTotalCapacity());
}

auto TPlayerRankings::NameKey(int Player) const
{
    return std::tuple(WideLowerCase(Players[Player].Name), Players[Player].Wizard);
}

std::vector<int> TPlayerRankings::Standings() const
{
    return SortedBy(Players.Count(), [this](int Player) { return std::tuple(MeritKey(Player), NameKey(Player)); });
}

std::vector<int> TPlayerRankings::RewardedPlayers() const
{
    std::vector<int> Order = SortedBy(Players.Count(), [this](int Player) { return NameKey(Player); });
    std::erase_if(Order, [this](int Player) { return Players[Player].LastReward == TReward::None; });
    return Order;
}

void TPlayerRankings::Rank()
{
    const std::vector<int> Order = SortedBy(Players.Count(), [this](int Player) {
        return std::tuple(MeritKey(Player), Players[Player].Team, NameKey(Player));
    });
    for (int Place = 0; Place < CountOf(Order); ++Place)
        Players[Order[Place]].Rank = Place;
}

int TPlayerRankings::Winner() const
{
    for (int Player = 0; Player < Players.Count(); ++Player)
        if (Players[Player].Rank == 0)
            return Player;
    return -1;
}

} // namespace Game
