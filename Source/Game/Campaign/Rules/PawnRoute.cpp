#include "Game/Campaign/Rules/PawnRoute.h"

namespace Game {
namespace {

bool IsBadItem(TMinimapItem Item)
{
    return Item == ItemTriumphLoss || Item == ItemMagicDrain;
}

bool IsGoodItem(TMinimapItem Item)
{
    return Item != NoItem && Item != ItemEnchantment && !IsBadItem(Item);
}

} // namespace

int TPawnRoute::NextOpenDirection(TPoint Cell, int Heading) const
{
    if (!Map.InRange(Cell))
        return NoHeading;

    for (int Turn = 0; Turn < HexDirection::Count; ++Turn) {
        const int Direction = Wrap(Heading - 1 + Turn, HexDirection::Count);
        if (Map.IsPresent(GetNeighbour(Cell, Direction)))
            return Direction;
    }
    return NoHeading;
}

std::optional<TPawnRoute::TStance> TPawnRoute::NextFreeCell(TStance From) const
{
    // Having entered every other pawn's cell from every side, the walk can only repeat itself.
    const int LongestDetour = Players.Count() * HexDirection::Count;

    for (int Step = 0; Step <= LongestDetour; ++Step) {
        const int Direction = NextOpenDirection(From.Cell, From.Heading);
        if (Direction == NoHeading)
            break;
        From = {GetNeighbour(From.Cell, Direction), Direction};
        if (!Players.IsOccupiedByOther(Index, From.Cell))
            return From;
    }
    return std::nullopt;
}

bool TPawnRoute::LeadsAnywhere() const
{
    return NextFreeCell(Start()).has_value();
}

TPoint TPawnRoute::WalkAhead(int Steps) const
{
    // Leaving a shared cell is free.
    if (Players.IsSharingCell(Index))
        ++Steps;

    TStance Stance = Start();
    for (int Step = 0; Step < Steps; ++Step)
        Stance = NextFreeCell(Stance).value_or(Stance);
    return Stance.Cell;
}

int TPawnRoute::DecideFastStart() const
{
    const TMiniPlayer& Player = Players[Index];
    const TMinimapItem Rolled = ItemAhead(Player.StepsLeft);

    for (int Extra = 1; Extra <= Player.FastStartStock; ++Extra) {
        const TMinimapItem Further = ItemAhead(Player.StepsLeft + Extra);
        if ((IsBadItem(Rolled) && !IsBadItem(Further)) || (Rolled == NoItem && IsGoodItem(Further)))
            return Extra;
    }
    return 0;
}

} // namespace Game
