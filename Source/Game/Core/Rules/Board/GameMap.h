#pragma once

#include "Game/Core/Rules/Board/BoardCell.h"

namespace Game {

class TCombat;

using TCellList = std::vector<TPoint>;

enum class TMovePhase : std::uint8_t { Idle, Flood, Capture, EndOfMove };

/// The combat board. Every move and every spell that recolours cells starts its flood here, and
/// `Update` carries it through the phases until the board is idle again.
class TGameMap {
public:
    explicit TGameMap(TCombat& Owner) : Combat(Owner) {}

    /// Takes over a map that `MakePlayable` has seen, and fills its floors.
    void Load(const TCombatMap& Source);

    /// Leaves the board idle with nothing pending, whatever was under way.
    void StopMove();

    bool IsIdle() const { return Phase == TMovePhase::Idle; }
    bool IsPresent(TPoint Pos) const { return GetPresentCell(Pos) != nullptr; }
    int CountPresentCells() const;

    /// Null outside the grid.
    TBoardCell* GetCell(TPoint Pos) { return Cells.Find(Pos); }
    const TBoardCell* GetCell(TPoint Pos) const { return Cells.Find(Pos); }

    /// Null outside the grid and for a hole.
    TBoardCell* GetPresentCell(TPoint Pos) { return FindPresent(Cells, Pos); }
    const TBoardCell* GetPresentCell(TPoint Pos) const { return FindPresent(Cells, Pos); }

    /// The present cells that pass the test, row by row.
    TCellList Select(auto Test) const
    {
        TCellList Found;
        for (const TPoint Pos : Cells.Positions())
            if (Cells[Pos].Present && Test(Cells[Pos]))
                Found.push_back(Pos);
        return Found;
    }

    TCellList FindArtifacts(TArtifactKind Kind) const;
    TCellList FindOwnedBy(int Slot) const;

    /// The artifacts of that kind that no Freeze of their owner's side holds in place.
    TCellList FindUnfrozen(TArtifactKind Kind) const;

    /// Calls `Action(Pos, Cell)` for each present neighbour, in direction order.
    void ForNeighbours(TPoint Pos, auto Action)
    {
        for (const TPoint Offset : NeighbourOffsets[IsShiftedRow(Pos.Y)])
            if (TBoardCell* Cell = GetPresentCell(Pos + Offset))
                Action(Pos + Offset, *Cell);
    }

    /// How many present neighbours pass the test.
    int CountNeighbours(TPoint Pos, auto Test) const
    {
        int Count = 0;
        for (const TPoint Next : Neighbours(Pos))
            if (const TBoardCell* Cell = GetPresentCell(Next); Cell && Test(*Cell))
                ++Count;
        return Count;
    }

    /// Begins a new search, in which no cell has been visited.
    void ClearVisited() { ++VisitMark; }
    bool IsVisited(const TBoardCell& Cell) const { return Cell.VisitMark == VisitMark; }

    /// Marks the cell; false when this search had been there already.
    bool Visit(TBoardCell& Cell) const { return std::exchange(Cell.VisitMark, VisitMark) != VisitMark; }

    void ClearOwners();
    void ClearPreviousOwner(TPoint Pos);
    void SwapCells(TPoint A, TPoint B);

    /// Turns an artifact into a colour cell.
    void Defuse(TPoint Pos);

    /// Works out anew what each player holds and what each of its moves would bring.
    void UpdatePlayerAreas();

    /// A player's move; false when it is refused.
    bool MakeMove(TPoint Anchor, TCellColor Color, int Slot);

    /// Starts a wave through the cell's region, unless the cell has that colour.
    void ForceMove(TPoint Pos, TCellColor Color, TMatchEffect Effect = TMatchEffect::None);

    /// The same for that one cell only.
    void ForceCell(TPoint Pos, TCellColor Color, TMatchEffect Effect = TMatchEffect::None);

    void Update();

    bool ResetMergedOrigins();
    void DetonateBombs();
    void StartRoundWaves();

    int GetBombStrength() const;
    int GetDynamiteStrength() const;

    void RemoveLargeSlot(TPoint Centre);
    void RemoveFlashedSlot(TPoint Centre);
    void RerollSlotVariants(TPoint Centre);

    std::string Name;
    std::string Author;
    int RandomGems = 0;
    int BombStrength = 12;
    int DynamiteStrength = 16;
    TGrid<TBoardCell> Cells;

    TMovePhase Phase = TMovePhase::Idle;
    bool TurnEndPending = false;
    bool RoundEndPending = false;

    /// Who is credited with what the flood picks up.
    int Mover = NoSlot;

private:
    void SetSize(TPoint Size);
    void Reset();
    void FillFloors(const TMapFloors& Floors);
    void StartWave(TPoint Pos, TCellColor Color, TMatchEffect Effect = TMatchEffect::None);
    void FinishMove();
    void FinishTurn();
    void FinishRound();
    void PayForBomb(bool Lured);
    void Dissolve(TPoint Pos);
    int BoostedByGunpowder(int Strength) const;

    TCombat& Combat;
    bool AreaCheckPending = false;
    unsigned VisitMark = 1;
};

} // namespace Game
