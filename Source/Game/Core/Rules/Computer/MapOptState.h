#pragma once

#include "Game/Core/Rules/Computer/CellSet.h"
#include "Shared/Maps/ColorTypes.h"

#include <bitset>
#include <memory>

namespace Game {

class TCombat;

/// How far an area stretches from its origin, in steps straight across the grid.
struct TAreaDistances {
    int Largest = 0;
    int Sum = 0;
};

/// A compact copy of the board on which the current player tries out moves. It refers to nothing
/// of the combat, so a thread can take it along, and assigning one to another allocates nothing.
class TMapOptState {
public:
    /// The current player's origin must lie inside the grid.
    explicit TMapOptState(const TCombat& Combat);

    bool IsLegal(TCellColor Color) const { return LegalColors[Color]; }
    bool HasLegalMove() const { return LegalColors.any(); }

    /// The move with its captures.
    void ApplyMove(TCellColor Color);

    /// Turns the other players' cells into holes.
    void ClearOtherSlots();

    int GetMoveCount() const { return MoveCount; }

    /// The area with gems, keys and locks counting extra and hazards against it.
    int GetAreaValue() const;
    TAreaDistances ComputeDistances() const;

    /// The player's cells that touch an enemy's.
    int CountEnemyBorder();

    /// The positions without owner that touch another player, or just one cell of this one.
    int CountExposedCells();

private:
    struct TFixedFacts;

    TCellColor ColorAt(TPoint Pos) const;
    void FloodOwnColor(TCellSet& Region, const TCellSet* Taken);
    void Paint(const TCellSet& Cells, TCellColor Color);
    void Evaluate();
    void FindRivalAreas();
    void FindOwnArea();
    void FindLegalColors();
    void Dispossess(TPoint Pos);
    bool Capture(TCellColor Color);

    /// What no move changes. It is never written after construction, so all copies share it.
    std::shared_ptr<const TFixedFacts> Facts;

    std::array<TCellSet, CellColorCount> Colors; ///< A hole is in none of them.
    TCellSet OwnArea;
    std::vector<TCellSet> RivalAreas;
    TCellSet AllRivals;
    std::bitset<CellColorCount> LegalColors;
    bool HasKey = false;
    int MoveCount = 0;

    // Room to work in.
    TCellSet Passable;
    TCellSet Reached;
    TCellSet Changed;
};

} // namespace Game
