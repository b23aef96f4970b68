#include "Game/Core/Rules/Board/MapBridges.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

void TMapBridges::MoveBridges()
{
    const TCellList Bridges = Map.FindUnfrozen(TArtifactKind::Bridge);
    TCellList Contested;
    Map.ClearVisited();
    for (const TPoint Pos : Bridges) {
        PickBridgeHeading(Pos, {});
        if (TBoardCell* Gap = Map.GetCell(TargetOf(Pos)); Gap && !Map.Visit(*Gap))
            Contested.push_back(TargetOf(Pos));
    }

    for (const TPoint Pos : Bridges)
        if (Contains(Contested, TargetOf(Pos)))
            PickBridgeHeading(Pos, Contested);

    bool AnyMoved = false;
    for (const TPoint Pos : Bridges) {
        if (const TPoint Target = TargetOf(Pos); Target != NoPoint && !Map.IsPresent(Target)) {
            Map.SwapCells(Pos, Target);
            AnyMoved = true;
        }
    }
    if (AnyMoved)
        Map.UpdatePlayerAreas();
}

void TMapBridges::PickBridgeHeading(TPoint Pos, const TCellList& Avoided)
{
    TBoardCell& Bridge = Map.Cells[Pos];
    const int Heading = Bridge.BridgeHeading == NoHeading ? Random(HexDirection::Count) : Bridge.BridgeHeading;
    Bridge.BridgeHeading = static_cast<std::int8_t>(FirstHeading(Heading - 1, [&](int Tried) {
        const TPoint Target = GetNeighbour(Pos, Tried);
        const TBoardCell* Cell = Map.GetCell(Target);
        return Cell && !Cell->Present && Cell->WallMark && !Contains(Avoided, Target);
    }));
}

TPoint TMapBridges::TargetOf(TPoint Pos) const
{
    const int Heading = Map.Cells[Pos].BridgeHeading;
    return Heading == NoHeading ? NoPoint : GetNeighbour(Pos, Heading);
}

} // namespace Game
