#pragma once

#include "Plotwright/Model/GameMinimap.h"

namespace Plotwright {

enum class TBrush { Path, Item, StartMark };

/// What the author has chosen in the side panel, and what a stroke of the mouse does with it.
class TMinimapTools {
public:
    enum class TStroke { None, Paint, Erase };

    explicit TMinimapTools(TGameMinimap& Edited) : Map(Edited) {}

    TBrush Brush = TBrush::Path;
    TMinimapItem ItemType = ItemTriumphLoss;
    int SelectedRegion = NoRegion;

    /// A stroke has to begin on the grid, but may leave it and come back.
    void BeginStroke(TStroke Kind, TPoint Cell);
    void ContinueStroke(TPoint Cell);
    void EndStroke() { Stroke = TStroke::None; }

private:
    void Paint(TPoint Cell);
    void Erase(TPoint Cell);

    TGameMinimap& Map;
    TStroke Stroke = TStroke::None;
};

} // namespace Plotwright
