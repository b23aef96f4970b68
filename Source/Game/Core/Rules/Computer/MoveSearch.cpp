#include "Game/Core/Rules/Computer/MoveSearch.h"

#include <span>

namespace Game {
namespace {

/// Depth first, with one state for each ply that is written over for every move tried.
void Descend(std::span<TMapOptState> Plies, const std::stop_token& Stop,
             const std::function<void(TMapOptState&)>& Visit)
{
    TMapOptState& State = Plies.front();
    if (Plies.size() == 1 || !State.HasLegalMove())
        return Visit(State);

    for (TCellColor Color = 0; Color < CellColorCount && !Stop.stop_requested(); ++Color) {
        if (!State.IsLegal(Color))
            continue;
        Plies[1] = State;
        Plies[1].ApplyMove(Color);
        Descend(Plies.subspan(1), Stop, Visit);
    }
}

} // namespace

TSearchScore ScoreByOrder(TMapOptState& State, TSearchOrder Order)
{
    TSearchScore Score{State.GetAreaValue(), State.CountEnemyBorder(), State.ComputeDistances().Largest};
    if (Order == TSearchOrder::DistanceFirst)
        std::ranges::reverse(Score);
    return Score;
}

void ForEachOutcome(const TMapOptState& Start, int Depth, const std::stop_token& Stop,
                    const std::function<void(TMapOptState&)>& Visit)
{
    std::vector<TMapOptState> Plies(std::max(Depth, 0) + 1, Start);
    Descend(Plies, Stop, Visit);
}

std::optional<TSearchScore> SearchFirstColor(TMapOptState State, TCellColor FirstColor, int Depth, TSearchOrder Order,
                                             const std::stop_token& Stop)
{
    State.ApplyMove(FirstColor);
    TSearchScore Best{};
    ForEachOutcome(State, Depth, Stop,
                   [&](TMapOptState& Outcome) { Best = std::max(Best, ScoreByOrder(Outcome, Order)); });
    if (Stop.stop_requested())
        return std::nullopt;
    return Best;
}

} // namespace Game
