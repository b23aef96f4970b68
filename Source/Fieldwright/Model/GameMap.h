#pragma once

#include "Fieldwright/Model/MapOrigins.h"
#include "Shared/Maps/CombatMap.h"

namespace Fieldwright {

/// The largest width and height that the dialogs offer.
constexpr int MaxMapSide = 256;

/// The map being edited, with everything a brush can do to a cell. Positions outside the grid are
/// ignored, and whatever lands on a large slot dissolves the slot first.
class TGameMap : public TCombatMap {
public:
    explicit TGameMap(TRandom& Chance) : Filler(Chance, EditorBunching), Random(Chance) {}
    TGameMap(const TGameMap&) = delete;
    TGameMap& operator=(const TGameMap&) = delete;

    TMapFiller Filler;
    TMapOrigins OriginList{*this};
    bool ShowSymmetry = false;

    /// Takes the place of the whole map.
    void Assign(TCombatMap Map);

    /// A grid of that size, every cell as `Reset` leaves it.
    void SetSize(TPoint Size);

    /// Makes every cell present, plain and without colour.
    void Reset();

    /// Makes every cell absent; only solid walls survive.
    void Clear();

    TMapCell* GetCell(TPoint Pos) { return Cells.Find(Pos); }
    TMapCell* GetPresentCell(TPoint Pos) { return FindPresent(Cells, Pos); }
    bool IsPresent(TPoint Pos) const { return FindPresent(Cells, Pos) != nullptr; }

    /// An unmarked hole that has a colour ready for when it is filled in.
    TMapCell NewAbsentCell();

    /// A removed cell comes back as it was. False when there was nothing to add.
    bool AddCell(TPoint Pos);
    bool RemoveCell(TPoint Pos);
    void MarkWall(TPoint Pos);
    void MarkSolidWall(TPoint Pos);

    void SetCellColor(TPoint Pos, TCellColor Color);
    void SetCellFloor(TPoint Pos, int Floor);
    void FillCell(TPoint Pos);

    /// Contents that are not gems only fit large slots, and place nothing here.
    void PlaceGem(TPoint Pos, TSlotContent Gem);
    void PlaceLargeSlot(TPoint Pos, TSlotContent Content);
    void PlaceArtifact(TPoint Pos, TArtifactKind Item);

    /// Turns the slot to which the cell belongs into plain cells of its colour.
    void RemoveLargeSlot(TPoint Pos);

    /// Colours the floor's cells by its own rule and renumbers the later floors, ready for its deletion.
    void RemoveFloorCells(int Floor);

private:
    int RandomVariant() { return Random(CellVariantCount); }

    /// The present cell at that position, freed from any large slot; otherwise null.
    TMapCell* PrepareCell(TPoint Pos);
    void DissolveSlotAround(TPoint Centre);

    TRandom& Random;
};

} // namespace Fieldwright
