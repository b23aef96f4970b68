#include "Game/Campaign/Rules/Rewards.h"

#include "Base/GameMath.h"
#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Core/Rules/Magic/SpellGiving.h"

namespace Game {
namespace {

/// With at least so many players, a last one that is far behind is sure of a triumph.
constexpr int CrowdedField = 4;

constexpr int FarBehind = 2;
constexpr float LowFill = 0.6f;

TReward DrawReward(const TMiniPlayer& Player, int TriumphsBehind, TRandom& Random)
{
    TIntProbList Chances;
    const auto Offer = [&](TReward Reward, float Weight) { Chances.Add(static_cast<int>(Reward), Weight); };

    Offer(TReward::Spell, 1);
    if (Player.FastStartStock <= 0)
        Offer(TReward::FastStart, 1);
    if (TriumphsBehind >= FarBehind)
        Offer(TReward::Triumph, (TriumphsBehind - 1) * 0.5f + 1);
    Offer(TReward::Capacity, 1 / (Player.Magic.GetTotalCapacity() * 0.333f + 1));
    if (const float Fill = Player.Magic.GetFillRatio(); Fill <= LowFill)
        Offer(TReward::Refill, 1 - Fill);

    return static_cast<TReward>(Chances.Pick(Random));
}

} // namespace

void DrawRewards(TCampaign& Campaign)
{
    const std::vector<int> Order = Campaign.Rankings.Standings();
    const int LastPlace = CountOf(Order) - 1;
    const int MostTriumphs = Campaign.Players.MostTriumphs();

    for (int Place = 0; Place <= LastPlace; ++Place) {
        TMiniPlayer& Player = Campaign.Players[Order[Place]];
        const int Behind = MostTriumphs - Player.Triumphs;
        const bool IsLast = Place == LastPlace;

        if (IsLast && CountOf(Order) >= CrowdedField && Behind >= FarBehind)
            Player.LastReward = TReward::Triumph;
        else if (IsLast || Campaign.Random.Chance(EaseInOut(Ratio(Place, LastPlace))))
            Player.LastReward = DrawReward(Player, Behind, Campaign.Random);
        else
            Player.LastReward = TReward::None;
    }
}

void GrantRewards(TCampaign& Campaign)
{
    TSpellGiving Giving(Campaign.Book, Campaign.Random);
    for (TMiniPlayer& Player : Campaign.Players) {
        switch (Player.LastReward) {
        case TReward::None: break;
        case TReward::Spell: Giving.GrantMiniPlayerSpell(Player.Wizard, Player.Magic); break;
        case TReward::FastStart: Player.FastStartStock = MaxFastStartStock; break;
        case TReward::Triumph: ++Player.Triumphs; break;
        case TReward::Capacity: Giving.GrantCapacity(Player.Magic); break;
        case TReward::Refill: Player.Magic.Refill(); break;
        }
    }
}

} // namespace Game
