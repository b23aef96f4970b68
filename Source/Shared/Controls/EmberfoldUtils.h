#pragma once

#include "Base/Color.h"

#include <QRect>

#include <array>

class QPainter;
class QString;

/// The colours of the corners, clockwise from the top left.
using TQuadColors = std::array<TColor, 4>;

/// Shades a rectangle as four corner triangles around a diamond that joins the edge midpoints.
void GradientFillQuad(QPainter& Painter, const QRect& Bounds, const TQuadColors& Corners);

void GradientFillRectV(QPainter& Painter, const QRect& Bounds, TColor Top, TColor Bottom);
void GradientFillVertical3(QPainter& Painter, const QRect& Bounds, TColor Top, TColor Middle, TColor Bottom);

/// A one-pixel frame just inside the rectangle.
void DrawFrame(QPainter& Painter, const QRect& Bounds, TColor Color);

/// A one-pixel frame whose left, top, right and bottom lines each have their own colour.
void DrawEdges(QPainter& Painter, const QRect& Bounds, TColor Left, TColor Top, TColor Right, TColor Bottom);

void DrawCenteredText(QPainter& Painter, const QRect& Bounds, const QString& Text, TColor Color);

/// The rim for a centred text: the text once more, a pixel to each side.
void DrawTextOutline(QPainter& Painter, const QRect& Bounds, const QString& Text, TColor Color);
