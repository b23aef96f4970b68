#include "Game/Core/Rules/Board/MapOwnership.h"

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {

void TMapOwnership::Recompute()
{
    Map.UpdatePlayerAreas();
    ClearReach();
    for (const TGamePlayer& Player : Players.Active())
        ReachFrom(Player.Origin, Player.Slot);
    Combat.Matching.Reset();
    DecideCaptures();
}

void TMapOwnership::ClearReach()
{
    for (TBoardCell& Cell : Map.Cells)
        Cell.Reach.reset();
}

void TMapOwnership::ReachFrom(TPoint Origin, int Slot)
{
    if (!Map.IsPresent(Origin))
        return;
    Map.Cells[Origin].Reach[Slot] = true;
    TCellList Queue{Origin};
    for (std::size_t Head = 0; Head < Queue.size(); ++Head) {
        Map.ForNeighbours(Queue[Head], [&](TPoint Pos, TBoardCell& Cell) {
            if (Cell.Reach[Slot] || (Cell.IsOwned() && Cell.Owner != Slot))
                return;
            Cell.Reach[Slot] = true;
            Queue.push_back(Pos);
        });
    }
}

void TMapOwnership::DecideCaptures()
{
    for (const TPoint Pos : Map.Cells.Positions())
        if (Map.Cells[Pos].Present)
            DecideCell(Pos);
    Map.Mover = NoSlot;
}

void TMapOwnership::DecideCell(TPoint Pos)
{
    TBoardCell& Cell = Map.Cells[Pos];
    if (Cell.IsOwned()) {
        if (Cell.PreviousOwner == NoSlot)
            Cell.PreviousOwner = Cell.Owner;
        return;
    }

    if (const TGamePlayer* Side = SoleSide(Cell); Side && !Side->Merged) {
        Map.Mover = Players.NearestOrigin(Pos, Cell.Reach);
        if (Cell.IsArtifact(TArtifactKind::Lock) && !Side->Flags.HoldsKey)
            return;
        Combat.Matching.Start(Pos, Players.GetOriginColor(Map.Mover));
        Combat.Matching.Confine(Pos);
    }

    if (std::exchange(Cell.PreviousOwner, NoSlot) != NoSlot) {
        Combat.Matching.Start(Pos, RandomCellColor(Random));
        Combat.Matching.Confine(Pos);
        Combat.Listener().CellScrambled(Pos);
    }
}

const TGamePlayer* TMapOwnership::SoleSide(const TBoardCell& Cell) const
{
    const TGamePlayer* First = nullptr;
    for (const TGamePlayer& Player : Players) {
        if (!Cell.Reach[Player.Slot])
            continue;
        if (!First)
            First = &Player;
        else if (!Players.IsSameSide(First->Slot, Player.Slot))
            return nullptr;
    }
    return First;
}

} // namespace Game
