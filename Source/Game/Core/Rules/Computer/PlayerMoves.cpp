#include "Game/Core/Rules/Computer/PlayerMoves.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {
namespace {

constexpr int ForcedLevel = 3;
constexpr int EasyForcedLevel = 2;
constexpr int ThreadedSearchDepth = 2;

constexpr float BlunderChance = 0.4f;
constexpr float SecondLargestChance = 0.25f;
constexpr float SecondSmallestChance = 0.3f;

} // namespace

void TPlayerMoves::Move(TCellColor Color)
{
    Map.MakeMove(GetAnchor(Self.Slot), Color, Self.Slot);
    Self.Usage.CountColorUse(Color);
}

TPoint TPlayerMoves::GetAnchor(int Slot)
{
    const TGamePlayer* Player = Players.GetPlayer(Slot);
    if (!Player || !Player->Active)
        return NoPoint;
    const TCellList Area = Map.FindOwnedBy(Slot);
    return Area.empty() ? Player->Origin : Random.Pick(Area);
}

TMoveResult TPlayerMoves::MoveByLevel(bool Forced)
{
    TExtremeAI& LookAhead = Combat.ExtremeAI;
    const bool Threaded = Combat.Settings.MultiCore;
    switch (Forced ? (Combat.Settings.EasyMode ? EasyForcedLevel : ForcedLevel) : Self.AILevel) {
    case 1: return TryMove(ChooseSmallestGain());
    case 2: return TryMove(ChooseRandomGain());
    case HumanLevel:
    case 3: return TryMove(ChooseLargestGain());
    case 4: return TryMove(Random.Chance(BlunderChance) ? ChooseSmallestGain() : ChooseLargestGain());
    case 5: return MoveLookedAhead(LookAhead.SearchOwnMoves(1));
    case 6: return MoveLookedAhead(LookAhead.ChooseByContact());
    case 7: return MoveLookedAhead(LookAhead.ChooseByExposure());
    case 8: return MoveLookedAhead(LookAhead.ChooseByArea());
    case 9: return Threaded ? MoveThreadedSearch() : MoveLookedAhead(LookAhead.ChooseByArea());
    case 10: return Threaded ? MoveThreadedSearch() : MoveLookedAhead(LookAhead.ChooseByContact());
    default: return TMoveResult::NoMove;
    }
}

TMoveResult TPlayerMoves::MoveDumb()
{
    return TryMove(ChooseSmallestGain());
}

TMoveResult TPlayerMoves::TryMove(TCellColor Color)
{
    if (Color == NoColor)
        return TMoveResult::NoMove;
    Move(Color);
    return TMoveResult::Moved;
}

TMoveResult TPlayerMoves::MoveLookedAhead(TCellColor Color)
{
    return TryMove(Color != NoColor ? Color : ChooseLargestGain());
}

TMoveResult TPlayerMoves::MoveThreadedSearch()
{
    TExtremeAI& LookAhead = Combat.ExtremeAI;
    if (!LookAhead.IsStarted()) {
        LookAhead.StartSearch(ThreadedSearchDepth,
                              Self.AILevel == HighestAILevel ? TSearchOrder::DistanceFirst : TSearchOrder::AreaFirst);
        return TMoveResult::Searching;
    }
    if (LookAhead.IsSearching())
        return TMoveResult::Searching;

    const TCellColor Color = LookAhead.PickBest();
    LookAhead.FreeThreads();
    return MoveLookedAhead(Color);
}

TCellColor TPlayerMoves::ChooseLargestGain()
{
    const std::vector<int> Gains = DistinctGains();
    if (Gains.empty())
        return AnyWithGain(0);
    const int Best = Gains.back();
    const int Second = Gains.size() > 1 ? Gains[Gains.size() - 2] : 0;
    return AnyWithGain(2 * Second >= Best && Random.Chance(SecondLargestChance) ? Second : Best);
}

TCellColor TPlayerMoves::ChooseSmallestGain()
{
    const std::vector<int> Gains = DistinctGains();
    if (Gains.empty())
        return AnyWithGain(0);
    return AnyWithGain(Gains[Gains.size() > 1 && Random.Chance(SecondSmallestChance) ? 1 : 0]);
}

TCellColor TPlayerMoves::ChooseRandomGain()
{
    const std::vector<TCellColor> Gaining = Self.ColorsWithGain([](int Gain) { return Gain > 0; });
    return Gaining.empty() ? AnyWithGain(0) : Random.Pick(Gaining);
}

std::vector<int> TPlayerMoves::DistinctGains() const
{
    std::vector<int> Gains;
    for (const int Gain : Self.MoveGains)
        if (Gain > 0)
            AddUnique(Gains, Gain);
    std::ranges::sort(Gains);
    return Gains;
}

TCellColor TPlayerMoves::AnyWithGain(int Wanted)
{
    const std::vector<TCellColor> Colors = Self.ColorsWithGain([&](int Gain) { return Gain == Wanted; });
    return Colors.empty() ? NoColor : Random.Pick(Colors);
}

} // namespace Game
