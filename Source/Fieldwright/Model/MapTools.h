#pragma once

#include "Fieldwright/Model/GameMap.h"

namespace Fieldwright {

enum class TBrush { Color, Gem, LargeSlot, Artifact, Cells, RandomFill, Origin, Wall, SolidWall };

enum class TBrushSize { OneCell, SevenCells };

/// The page of tools in front: the brushes, or the floors.
enum class TToolPage { Static, Utility };

/// How to draw colours at random, as the colour filler dialog sets it.
struct TFillRule {
    TIntProbList Weights = TIntProbList::Uniform(CellColorCount);
    TFillMethod Method = TFillMethod::Regular;
};

/// The choices made in the side panel, and the mouse strokes that apply them to the map.
class TMapTools {
public:
    explicit TMapTools(TGameMap& Target) : Map(Target) {}

    TToolPage Page = TToolPage::Static;
    TBrush Brush = TBrush::Color;
    TBrushSize BrushSize = TBrushSize::OneCell;
    TBrushSize FloorBrushSize = TBrushSize::OneCell;
    TCellColor SelectedColor = CellColor::Red;
    TSlotContent SelectedGem = TSlotContent::YellowGem;
    TArtifactKind SelectedItem = TArtifactKind::Bomb;
    TOriginType OriginType = TOriginType::Anyone;
    int SelectedFloor = NoFloor;
    TFillRule FillRule;

    /// Any brush but the origin tool drops the selected origin.
    void SelectBrush(TBrush NewBrush);

    /// For the selected origin, and for those placed from now on.
    void SetOriginType(TOriginType Type);

    /// `Cell` is `NoPoint` while the mouse is off the grid.
    void BeginStroke(TPoint Cell);
    void ContinueStroke(TPoint Cell);
    void EndStroke() { Action = TAction::None; }

private:
    enum class TAction { None, Brush, AddCells, RemoveCells, Floor, MoveOrigin };

    TAction StartAction(TPoint Cell);
    TAction GrabOrigin(TPoint Cell);
    bool IsWide() const;
    void Paint(TPoint Cell);
    void ApplyBrush(TPoint Cell);

    TGameMap& Map;
    TAction Action = TAction::None;
    TPoint LastCell = NoPoint;
};

} // namespace Fieldwright
