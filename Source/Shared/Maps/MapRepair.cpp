#include "Shared/Maps/MapRepair.h"

#include <algorithm>

namespace {

bool IsBelow(int Value, int Count)
{
    return Value >= 0 && Value < Count;
}

/// One run over a map, counting what it had to correct.
class TRepairPass {
public:
    TRepairPass(TCombatMap& Target, TRandom& Chance) : Map(Target), Random(Chance) {}

    int Run()
    {
        for (const TPoint Pos : Map.Cells.Positions())
            RepairCell(Pos);
        for (const TPoint Pos : Map.Cells.Positions())
            if (Map.Cells[Pos].Present && Map.Cells[Pos].Kind == TCellKind::SlotCentre)
                RepairSlot(Pos);
        return Faults;
    }

private:
    void RepairCell(TPoint Pos)
    {
        TMapCell& Cell = Map.Cells[Pos];
        if (!Cell.Present) {
            TidyHole(Cell);
            return;
        }

        Cell.WallMark = Cell.SolidWallMark = false;
        if (Cell.Floor != NoFloor)
            RepairFloorCell(Cell);
        else if (Cell.Kind == TCellKind::Color)
            RepairPlainCell(Cell);
        else if (Cell.Kind == TCellKind::SlotRing)
            RepairRing(Pos);
        else if (Cell.Kind == TCellKind::Artifact)
            RepairArtifact(Cell);
    }

    void TidyHole(TMapCell& Cell)
    {
        Cell.Color = NoColor;
        Cell.Variant = Random(CellVariantCount);
        Cell.Floor = NoFloor;
        Cell.HasGem = false;
        if (Cell.SolidWallMark)
            Cell.WallMark = false;
    }

    void RepairFloorCell(TMapCell& Cell)
    {
        const int Floor = Cell.Floor;
        Cell.MakePlain(Random(CellVariantCount));
        Cell.Color = NoColor;
        if (Map.Floors.GetItem(Floor))
            Cell.Floor = Floor;
        else
            BringIntoRange(Cell.Color, CellColorCount);
    }

    void RepairPlainCell(TMapCell& Cell)
    {
        if (BringIntoRange(Cell.Variant, CellVariantCount))
            Cell.HasGem = false;
        BringIntoRange(Cell.Color, CellColorCount);
    }

    void RepairRing(TPoint Pos)
    {
        RepairPlainCell(Map.Cells[Pos]);
        if (FindSlotCentre(Map.Cells, Pos) == NoPoint) {
            Map.Cells[Pos].Kind = TCellKind::Color;
            ++Faults;
        }
    }

    void RepairArtifact(TMapCell& Cell)
    {
        Cell.HasGem = false;
        BringIntoRange(Cell.Color, CellColorCount);
        if (!IsBelow(Cell.Variant, ArtifactKindCount)) {
            Cell.MakePlain(Random(CellVariantCount));
            ++Faults;
        }
    }

    void RepairSlot(TPoint Pos)
    {
        TMapCell& Centre = Map.Cells[Pos];
        BringIntoRange(Centre.Variant, SlotContentCount);
        BringIntoRange(Centre.Color, CellColorCount);

        for (const TPoint Next : Neighbours(Pos)) {
            TMapCell* Ring = FindPresent(Map.Cells, Next);
            if (!Ring || Ring->Kind == TCellKind::SlotCentre)
                continue;
            if (Ring->Kind != TCellKind::SlotRing) {
                // A leftover floor or artifact number would break the ring again on the next load.
                Ring->MakePlain(Ring->Variant % CellVariantCount);
                Ring->Kind = TCellKind::SlotRing;
                ++Faults;
            }
            Ring->Color = Centre.Color;
        }
    }

    /// Draws the value anew, and says so, when it is not one of the first `Count` numbers.
    bool BringIntoRange(int& Value, int Count)
    {
        if (IsBelow(Value, Count))
            return false;
        Value = Random(Count);
        ++Faults;
        return true;
    }

    TCombatMap& Map;
    TRandom& Random;
    int Faults = 0;
};

} // namespace

TPoint FindSlotCentre(const TGrid<TMapCell>& Cells, TPoint Pos)
{
    for (const TPoint Next : Neighbours(Pos))
        if (const TMapCell* Cell = FindPresent(Cells, Next); Cell && Cell->Kind == TCellKind::SlotCentre)
            return Next;
    return NoPoint;
}

int RepairCells(TCombatMap& Map, TRandom& Random)
{
    return TRepairPass(Map, Random).Run();
}

std::vector<TMapOrigin> PlayableOrigins(const std::vector<TMapOrigin>& Origins)
{
    // Two players on one cell would be found merged, and parted again, for ever.
    std::vector<TMapOrigin> Usable;
    for (const TMapOrigin& Origin : Origins)
        if (Usable.size() < MaxOrigins && std::ranges::find(Usable, Origin.Pos, &TMapOrigin::Pos) == Usable.end())
            Usable.push_back(Origin);
    return Usable;
}

void MakePlayable(TCombatMap& Map, TRandom& Random)
{
    RepairCells(Map, Random);
    Map.Origins = PlayableOrigins(Map.Origins);
}
