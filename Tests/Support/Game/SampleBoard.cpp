#include "Support/Game/SampleBoard.h"

namespace Game {

TCombatMap SampleBoard(TPoint Size, const std::vector<TPoint>& Origins)
{
    TRandom Random(1);
    TCombatMap Map{.RandomGems = 0, .Cells = TGrid<TMapCell>(Size)};
    for (TMapCell& Cell : Map.Cells)
        Cell = {.Color = Random(CellColorCount), .Variant = Random(CellVariantCount)};
    for (const TPoint Pos : Origins)
        Map.Origins.push_back({Pos});
    return Map;
}

void PlaceSlot(TCombatMap& Map, TPoint Centre, TSlotContent Content, TCellColor Color)
{
    Map.Cells[Centre] = {
        .Kind = TCellKind::SlotCentre, .HasGem = true, .Color = Color, .Variant = static_cast<int>(Content)};
    for (const TPoint Pos : Neighbours(Centre))
        Map.Cells[Pos] = {.Kind = TCellKind::SlotRing, .Color = Color};
}

} // namespace Game
