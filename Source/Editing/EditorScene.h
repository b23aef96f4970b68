#pragma once

#include "Framework/Canvas.h"
#include "Shared/Hex/HexGeometry.h"

/// The map that an editor's canvas panel shows.
class TEditorScene {
public:
    virtual ~TEditorScene() = default;

    virtual TPoint GridSize() const = 0;

    /// Sixty times a second.
    virtual void ProcessTick() = 0;

    virtual void Draw(TCanvas& Canvas, const THexView& View, int FrameCounter) = 0;
};
