#pragma once

#include "Framework/Pixmap.h"
#include "Plotwright/Model/ColorsHSL.h"

#include <functional>

namespace Plotwright {

/// An outline one pixel wide, with soft edges. What falls outside the picture is left out.
void DrawSmoothCircle(TPixmap& Picture, TColor Color, float Radius, TPoint Centre);

/// Frames the rectangle and shades its inside. `ColorAt` is told how far across and down it is, in 0..1.
void DrawField(TPixmap& Picture, const TRect& Bounds, TColor FrameColor,
               const std::function<THSLColor(double Across, double Down)>& ColorAt);

/// Every saturation, left to right, and every lightness, top to bottom, of the colour's hue; its own are marked.
void DrawSatLightField(TPixmap& Picture, const TRect& Bounds, THSLColor Color);

/// The outermost pixels of the rectangle.
void DrawPixelFrame(TPixmap& Picture, const TRect& Bounds, TColor Color);

} // namespace Plotwright
