#pragma once

#include "Game/Campaign/Rules/MiniPlayers.h"

namespace Game {

/// The way a pawn will go while the others stand still. It has no choice: it bears left at every
/// fork, turns back at dead ends, and passes the cells of other pawns without counting them.
class TPawnRoute {
public:
    TPawnRoute(const TGameMinimap& World, const TMiniPlayers& Pawns, int PawnIndex)
        : Map(World), Players(Pawns), Index(PawnIndex)
    {}

    /// The way out of a cell for a pawn that came in with that heading; `NoHeading` when there is none.
    int NextOpenDirection(TPoint Cell, int Heading) const;

    /// False when the pawn is walled in, or would circle among other pawns for ever.
    bool LeadsAnywhere() const;

    /// Where a roll of so many steps ends.
    TPoint WalkAhead(int Steps) const;
    TMinimapItem ItemAhead(int Steps) const { return Map.ItemAt(WalkAhead(Steps)); }

    /// The fewest steps from its stock that take the pawn off a bad item, or from a bare cell
    /// onto a good one; 0 when none do.
    int DecideFastStart() const;

private:
    struct TStance {
        TPoint Cell;
        int Heading;
    };

    TStance Start() const { return {Players[Index].Cell, Players[Index].Heading}; }
    std::optional<TStance> NextFreeCell(TStance From) const;

    const TGameMinimap& Map;
    const TMiniPlayers& Players;
    int Index;
};

} // namespace Game
