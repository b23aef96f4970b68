#include "Fieldwright/Model/GameMap.h"

namespace Fieldwright {

namespace {

bool IsGem(TSlotContent Content)
{
    return static_cast<int>(Content) < MagicColorCount;
}

/// The colour on which a content is shown; some have none of their own.
TCellColor ColorUnder(TSlotContent Content, TCellColor Present)
{
    if (IsGem(Content))
        return GemCellColor(static_cast<TMagicColor>(Content));
    switch (Content) {
    case TSlotContent::Spell: return CellColor::Orange;
    case TSlotContent::Reward: return CellColor::Brown;
    case TSlotContent::Capacity: return CellColor::White;
    default: return Present;
    }
}

} // namespace

void TGameMap::Assign(TCombatMap Map)
{
    TCombatMap::operator=(std::move(Map));
    OriginList.Selected = NoOrigin;
}

void TGameMap::SetSize(TPoint Size)
{
    Cells = TGrid<TMapCell>(Size);
    Reset();
}

void TGameMap::Reset()
{
    for (TMapCell& Cell : Cells)
        Cell = {.Variant = RandomVariant()};
}

void TGameMap::Clear()
{
    for (TMapCell& Cell : Cells) {
        const bool Solid = Cell.SolidWallMark;
        Cell = NewAbsentCell();
        Cell.SolidWallMark = Solid;
    }
}

TMapCell TGameMap::NewAbsentCell()
{
    return {.Present = false, .Color = Random(CellColorCount), .Variant = RandomVariant()};
}

bool TGameMap::AddCell(TPoint Pos)
{
    TMapCell* Cell = GetCell(Pos);
    if (!Cell || Cell->Present)
        return false;

    if (Cell->Color == NoColor || Cell->Variant < 0)
        *Cell = NewAbsentCell();
    Cell->Present = true;
    Cell->WallMark = Cell->SolidWallMark = false;
    return true;
}

bool TGameMap::RemoveCell(TPoint Pos)
{
    TMapCell* Cell = GetCell(Pos);
    if (!Cell)
        return false;

    PrepareCell(Pos);
    Cell->Present = Cell->WallMark = Cell->SolidWallMark = false;
    return true;
}

void TGameMap::MarkWall(TPoint Pos)
{
    if (TMapCell* Cell = GetCell(Pos); Cell && !Cell->Present && !Cell->SolidWallMark)
        Cell->WallMark = true;
}

void TGameMap::MarkSolidWall(TPoint Pos)
{
    if (TMapCell* Cell = GetCell(Pos); Cell && !Cell->Present) {
        Cell->WallMark = false;
        Cell->SolidWallMark = true;
    }
}

void TGameMap::SetCellColor(TPoint Pos, TCellColor Color)
{
    if (TMapCell* Cell = PrepareCell(Pos)) {
        const bool HasPicture = Cell->Variant >= 0 && Cell->Variant < CellVariantCount;
        Cell->MakePlain(HasPicture ? Cell->Variant : RandomVariant());
        Cell->Color = Color;
    }
}

void TGameMap::SetCellFloor(TPoint Pos, int Floor)
{
    if (TMapCell* Cell = PrepareCell(Pos))
        *Cell = {.Variant = RandomVariant(), .Floor = Floor};
}

void TGameMap::FillCell(TPoint Pos)
{
    if (PrepareCell(Pos))
        Filler.FillCell(Cells, Pos);
}

void TGameMap::PlaceGem(TPoint Pos, TSlotContent Gem)
{
    if (!IsGem(Gem))
        return;
    if (TMapCell* Cell = PrepareCell(Pos))
        *Cell = {.HasGem = true, .Color = ColorUnder(Gem, NoColor), .Variant = static_cast<int>(Gem)};
}

void TGameMap::PlaceLargeSlot(TPoint Pos, TSlotContent Content)
{
    TMapCell* Centre = PrepareCell(Pos);
    if (!Centre)
        return;
    for (const TPoint Next : Neighbours(Pos))
        PrepareCell(Next);

    const TCellColor Color = ColorUnder(Content, Centre->Color);
    *Centre = {.Kind = TCellKind::SlotCentre, .HasGem = true, .Color = Color, .Variant = static_cast<int>(Content)};
    for (const TPoint Next : Neighbours(Pos))
        if (TMapCell* Ring = GetCell(Next))
            *Ring = {.Kind = TCellKind::SlotRing, .Color = Color, .Variant = RandomVariant()};
}

void TGameMap::PlaceArtifact(TPoint Pos, TArtifactKind Item)
{
    if (TMapCell* Cell = PrepareCell(Pos)) {
        const TCellColor Color = Cell->Color == NoColor ? Filler.PickWeighted() : Cell->Color;
        *Cell = {.Kind = TCellKind::Artifact, .Color = Color, .Variant = static_cast<int>(Item)};
    }
}

void TGameMap::RemoveLargeSlot(TPoint Pos)
{
    TMapCell* Cell = GetPresentCell(Pos);
    if (!Cell)
        return;
    if (Cell->Kind == TCellKind::SlotCentre) {
        DissolveSlotAround(Pos);
        return;
    }

    for (const TPoint Next : Neighbours(Pos))
        if (const TMapCell* Other = GetPresentCell(Next); Other && Other->Kind == TCellKind::SlotCentre)
            DissolveSlotAround(Next);
    if (Cell->Kind == TCellKind::SlotRing)
        Cell->MakePlain(RandomVariant());
}

void TGameMap::RemoveFloorCells(int Floor)
{
    const TMapFloor* Rule = Floors.GetItem(Floor);
    if (!Rule)
        return;

    std::vector<TPoint> Candidates;
    for (const TPoint Pos : Cells.Positions()) {
        TMapCell* Cell = GetPresentCell(Pos);
        if (Cell && Cell->Floor == Floor)
            Candidates.push_back(Pos);
        else if (Cell && Cell->Floor > Floor)
            --Cell->Floor;
    }

    Filler.Method = Rule->Method;
    Filler.Weights = Rule->Weights;
    Filler.FillCandidates(Cells, std::move(Candidates));
}

TMapCell* TGameMap::PrepareCell(TPoint Pos)
{
    TMapCell* Cell = GetPresentCell(Pos);
    if (Cell && Cell->IsPartOfSlot())
        RemoveLargeSlot(Pos);
    return Cell;
}

void TGameMap::DissolveSlotAround(TPoint Centre)
{
    Cells[Centre].MakePlain(RandomVariant());
    for (const TPoint Next : Neighbours(Centre))
        if (TMapCell* Ring = GetPresentCell(Next); Ring && Ring->Kind == TCellKind::SlotRing)
            Ring->MakePlain(RandomVariant());
}

} // namespace Fieldwright
