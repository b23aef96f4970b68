#include "Game/Core/Rules/Magic/SpellAim.h"

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {

TSpellAim::TSpellAim(TCombat& Subject, TMeasuredFrom From) : TCombatRule(Subject), Distances(Map.Cells.Size())
{
    TCellList Queue;
    for (const TGamePlayer& Player : Players.Active())
        if (From == TMeasuredFrom::Side ? IsFriend(Player.Slot) : Player.Slot == Self.Slot)
            Queue.insert(Queue.end(), Player.Border.begin(), Player.Border.end());

    Map.ClearVisited();
    for (std::size_t Head = 0; Head < Queue.size(); ++Head) {
        const int Steps = Distances[Queue[Head]] + 1;
        Map.ForNeighbours(Queue[Head], [&](TPoint Pos, TBoardCell& Cell) {
            if (!IsFriend(Cell.Owner) && Map.Visit(Cell)) {
                Distances[Pos] = Steps;
                Queue.push_back(Pos);
            }
        });
    }
}

TPoint TSpellAim::Take(TCellList& Candidates, int SampleSize, TAim Aim) const
{
    const auto Merit = [&](TPoint Pos) { return Aim == TAim::Farthest ? Distances[Pos] : -Distances[Pos]; };
    const TPoint Chosen = std::ranges::max(DrawSample(Random, Candidates, SampleSize), {}, Merit);
    std::erase(Candidates, Chosen);
    return Chosen;
}

} // namespace Game
