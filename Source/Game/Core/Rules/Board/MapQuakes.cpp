#include "Game/Core/Rules/Board/MapQuakes.h"

#include "Game/Core/Rules/Combat.h"

namespace Game {
namespace {

constexpr float TurnChance = 0.1f;

} // namespace

void TMapQuakes::MoveQuakes()
{
    bool AnyMoved = false;
    TCellList Waiting = Map.FindUnfrozen(TArtifactKind::Quake);
    while (!Waiting.empty()) {
        for (const TPoint Pos : Waiting)
            Map.Cells[Pos].QuakeHeading = static_cast<std::int8_t>(PickQuakeHeading(Pos, Map.Cells[Pos].QuakeHeading));

        // One that finds its cell taken by another chooses again.
        for (const TPoint Pos : std::exchange(Waiting, {})) {
            const int Heading = Map.Cells[Pos].QuakeHeading;
            if (IsOpen(Pos, Heading)) {
                Step(Pos, Heading);
                AnyMoved = true;
            } else if (Heading != NoHeading) {
                Waiting.push_back(Pos);
            }
        }
    }
    if (AnyMoved)
        Map.UpdatePlayerAreas();
}

int TMapQuakes::PickQuakeHeading(TPoint Pos, int Heading)
{
    if (IsOpen(Pos, Heading) && !Random.Chance(TurnChance))
        return Heading;
    return FirstHeading(Random(HexDirection::Count), [&](int Tried) { return IsOpen(Pos, Tried); });
}

bool TMapQuakes::IsOpen(TPoint Pos, int Heading) const
{
    const TBoardCell* Target = Heading == NoHeading ? nullptr : Map.GetPresentCell(GetNeighbour(Pos, Heading));
    return Target && Target->IsBare();
}

void TMapQuakes::Step(TPoint Pos, int Heading)
{
    const bool Wild = !Map.Cells[Pos].IsOwned();
    Map.SwapCells(Pos, GetNeighbour(Pos, Heading));
    if (Wild)
        Map.Cells[Pos].Color = Combat.Filler.PickSparse(Map.Cells, Pos);
}

} // namespace Game
