#pragma once

#include "Shared/Maps/ColorTypes.h"

#include <memory>
#include <vector>

namespace Game {

class TCombat;
class TExtremeSearchThread;

/// What a search values most at the end of its moves.
enum class TSearchOrder { AreaFirst, DistanceFirst };

/// The look-ahead of computer levels 5 to 10. It plays the current player's moves on copies of the
/// board while everyone else stands still. Each choice is `NoColor` when no move is worth anything.
class TExtremeAI {
public:
    explicit TExtremeAI(TCombat& Owner);
    ~TExtremeAI();

    TCellColor SearchOwnMoves(int Plies);
    TCellColor ChooseByContact();
    TCellColor ChooseByExposure();
    TCellColor ChooseByArea();

    /// Starts a thread for each legal first colour, which looks `Depth` further moves ahead.
    void StartSearch(int Depth, TSearchOrder Order);

    /// From `StartSearch` until `FreeThreads`.
    bool IsStarted() const { return Started; }

    /// Some thread is still at work.
    bool IsSearching() const;

    /// Blocks until none is. For simulations, which have nothing to show meanwhile.
    void AwaitThreads() const;

    TCellColor PickBest();
    void TerminateThreads();

    /// Stops the threads and waits for them.
    void FreeThreads();

private:
    TCombat& Combat;
    bool Started = false;
    std::vector<std::unique_ptr<TExtremeSearchThread>> Threads;
};

} // namespace Game
