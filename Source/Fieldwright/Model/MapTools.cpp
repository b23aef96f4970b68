#include "Fieldwright/Model/MapTools.h"

namespace Fieldwright {

void TMapTools::SelectBrush(TBrush NewBrush)
{
    Brush = NewBrush;
    if (Brush != TBrush::Origin)
        Map.OriginList.Selected = NoOrigin;
}

void TMapTools::SetOriginType(TOriginType Type)
{
    OriginType = Type;
    if (TMapOrigin* Origin = Map.OriginList.GetItem(Map.OriginList.Selected))
        Origin->Type = Type;
}

void TMapTools::BeginStroke(TPoint Cell)
{
    LastCell = NoPoint;
    Action = StartAction(Cell);
    ContinueStroke(Cell);
}

void TMapTools::ContinueStroke(TPoint Cell)
{
    if (Action == TAction::None || Cell == LastCell)
        return;
    LastCell = Cell;

    if (Action == TAction::MoveOrigin) {
        if (TMapOrigin* Origin = Map.OriginList.GetItem(Map.OriginList.Selected))
            Origin->Pos = Cell;
        return;
    }
    if (Cell == NoPoint)
        return;

    Map.Filler.Method = FillRule.Method;
    Map.Filler.Weights = FillRule.Weights;
    Paint(Cell);
    if (IsWide())
        for (const TPoint Next : Neighbours(Cell))
            Paint(Next);
}

TMapTools::TAction TMapTools::StartAction(TPoint Cell)
{
    if (Page == TToolPage::Utility)
        return Map.Floors.GetItem(SelectedFloor) ? TAction::Floor : TAction::None;

    const TMapCell* Pressed = Map.GetCell(Cell);
    switch (Brush) {
    case TBrush::Origin: return GrabOrigin(Cell);
    case TBrush::Cells:
        if (!Pressed)
            return TAction::None;
        return Pressed->Present || Pressed->WallMark || Pressed->SolidWallMark ? TAction::RemoveCells
                                                                               : TAction::AddCells;
    case TBrush::Wall:
    case TBrush::SolidWall: return Pressed ? TAction::Brush : TAction::None;
    default: return TAction::Brush;
    }
}

TMapTools::TAction TMapTools::GrabOrigin(TPoint Cell)
{
    TMapOrigins& Origins = Map.OriginList;
    Origins.Selected = Origins.IndexOfCell(Cell);
    if (Origins.Selected == NoOrigin)
        Origins.Selected = Origins.Add(Cell, OriginType);

    const TMapOrigin* Origin = Origins.GetItem(Origins.Selected);
    if (!Origin)
        return TAction::None;
    OriginType = Origin->Type;
    return TAction::MoveOrigin;
}

bool TMapTools::IsWide() const
{
    if (Action == TAction::Floor)
        return FloorBrushSize == TBrushSize::SevenCells;
    return BrushSize == TBrushSize::SevenCells && Brush != TBrush::LargeSlot;
}

void TMapTools::Paint(TPoint Cell)
{
    switch (Action) {
    case TAction::Brush: ApplyBrush(Cell); break;
    case TAction::AddCells: Map.AddCell(Cell); break;
    case TAction::RemoveCells: Map.RemoveCell(Cell); break;
    case TAction::Floor: Map.SetCellFloor(Cell, SelectedFloor); break;
    case TAction::None:
    case TAction::MoveOrigin: break;
    }
}

void TMapTools::ApplyBrush(TPoint Cell)
{
    switch (Brush) {
    case TBrush::Color: Map.SetCellColor(Cell, SelectedColor); break;
    case TBrush::Gem: Map.PlaceGem(Cell, SelectedGem); break;
    case TBrush::LargeSlot: Map.PlaceLargeSlot(Cell, SelectedGem); break;
    case TBrush::Artifact: Map.PlaceArtifact(Cell, SelectedItem); break;
    case TBrush::RandomFill: Map.FillCell(Cell); break;
    case TBrush::Wall: Map.MarkWall(Cell); break;
    case TBrush::SolidWall: Map.MarkSolidWall(Cell); break;
    case TBrush::Cells:
    case TBrush::Origin: break;
    }
}

} // namespace Fieldwright
