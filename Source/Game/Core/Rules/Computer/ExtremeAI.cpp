#include "Game/Core/Rules/Computer/ExtremeAI.h"

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Computer/MoveSearch.h"
#include "Platform/Threads.h"

#include <atomic>
#include <thread>

namespace Game {

/// Searches the lines that begin with one colour, on its own copy of the board.
class TExtremeSearchThread {
public:
    TExtremeSearchThread(const TMapOptState& Root, TCellColor Color, int Depth, TSearchOrder Order)
        : FirstColor(Color), Worker([this, Root, Depth, Order](const std::stop_token& Stop) {
              LowerThreadPriority();
              Result = SearchFirstColor(Root, FirstColor, Depth, Order, Stop);
              Done = true;
              Done.notify_all();
          })
    {}

    const TCellColor FirstColor;
    std::optional<TSearchScore> Result; ///< To be read only once `Done` is set.
    std::atomic<bool> Done = false;

    /// Last, so that it starts after the rest is made and has ended before the rest goes.
    std::jthread Worker;
};

namespace {

/// Keeps the first colours of all the lines that share the best score.
class TBestLines {
public:
    explicit TBestLines(TSearchScore Least = {}) : Best(Least) {}

    void Offer(TCellColor FirstColor, const TSearchScore& Score)
    {
        if (Score > Best) {
            Best = Score;
            Colors.clear();
        }
        if (Score == Best)
            Colors.push_back(FirstColor);
    }

    TCellColor Draw(TRandom& Random) const { return Colors.empty() ? NoColor : Random.Pick(Colors); }

private:
    TSearchScore Best;
    std::vector<TCellColor> Colors;
};

/// Calls `Action(Root, Color)` for each colour that the current player may move in.
void ForEachFirstColor(const TCombat& Combat, auto Action)
{
    if (!Combat.Map.IsPresent(Combat.Players.GetCurrentPlayer().Origin))
        return;
    const TMapOptState Root(Combat);
    for (TCellColor Color = 0; Color < CellColorCount; ++Color)
        if (Root.IsLegal(Color))
            Action(Root, Color);
}

TCellColor ChooseOneMove(TCombat& Combat, TSearchScore (*ScoreOf)(TMapOptState&))
{
    TBestLines Lines;
    ForEachFirstColor(Combat, [&](TMapOptState State, TCellColor Color) {
        State.ApplyMove(Color);
        Lines.Offer(Color, ScoreOf(State));
    });
    return Lines.Draw(Combat.Random);
}

} // namespace

TExtremeAI::TExtremeAI(TCombat& Owner) : Combat(Owner) {}

TExtremeAI::~TExtremeAI()
{
    FreeThreads();
}

TCellColor TExtremeAI::SearchOwnMoves(int Plies)
{
    TBestLines Lines({0, std::numeric_limits<int>::min(), 0});
    ForEachFirstColor(Combat, [&](TMapOptState State, TCellColor Color) {
        State.ApplyMove(Color);
        if (Plies > 1)
            State.ClearOtherSlots();
        ForEachOutcome(State, Plies - 1, {}, [&](TMapOptState& Outcome) {
            Lines.Offer(Color, {Outcome.GetAreaValue(), -Outcome.GetMoveCount(), 0});
        });
    });
    return Lines.Draw(Combat.Random);
}

TCellColor TExtremeAI::ChooseByContact()
{
    return ChooseOneMove(Combat, [](TMapOptState& State) {
        const TAreaDistances Distances = State.ComputeDistances();
        return TSearchScore{State.CountEnemyBorder(), Distances.Largest, Distances.Sum};
    });
}

TCellColor TExtremeAI::ChooseByExposure()
{
    return ChooseOneMove(Combat, [](TMapOptState& State) {
        return TSearchScore{State.CountExposedCells(), State.GetAreaValue(), 0};
    });
}

TCellColor TExtremeAI::ChooseByArea()
{
    return ChooseOneMove(Combat, [](TMapOptState& State) { return ScoreByOrder(State, TSearchOrder::AreaFirst); });
}

void TExtremeAI::StartSearch(int Depth, TSearchOrder Order)
{
    FreeThreads();
    Started = true;
    ForEachFirstColor(Combat, [&](const TMapOptState& Root, TCellColor Color) {
        Threads.push_back(std::make_unique<TExtremeSearchThread>(Root, Color, Depth, Order));
    });
}

bool TExtremeAI::IsSearching() const
{
    return std::ranges::any_of(Threads, [](const auto& Thread) { return !Thread->Done; });
}

void TExtremeAI::AwaitThreads() const
{
    for (const auto& Thread : Threads)
        Thread->Done.wait(false);
}

TCellColor TExtremeAI::PickBest()
{
    TBestLines Lines;
    for (const auto& Thread : Threads)
        if (Thread->Done && Thread->Result > TSearchScore{})
            Lines.Offer(Thread->FirstColor, *Thread->Result);
    return Lines.Draw(Combat.Random);
}

void TExtremeAI::TerminateThreads()
{
    for (const auto& Thread : Threads)
        Thread->Worker.request_stop();
}

void TExtremeAI::FreeThreads()
{
    TerminateThreads();
    Threads.clear();
    Started = false;
}

} // namespace Game
