#pragma once

#include "Framework/Canvas.h"

class TRasterizer;

/// Draws into memory, on the processor. It needs no window.
class TSoftwareCanvas final : public TCanvas {
public:
    /// Starts with a frame of that size and colour.
    explicit TSoftwareCanvas(TPoint Size = {}, TColor ClearColor = Black);
    ~TSoftwareCanvas() override;

    /// The frame in place, without the copy that `ReadFrame` makes.
    const TPixmap& Frame() const { return Pixels; }

    TPixmap ReadFrame() override;

    /// Shows the frame of another canvas, scaled to an area of this one.
    void DrawFrame(const TPixmap& Other, const TRect& Area);

private:
    void Clear(TColor Color) override;
    void Submit(const TPrimitive& Primitive) override;

    TPixmap Pixels;
    std::unique_ptr<TRasterizer> Rasterizer;
};
