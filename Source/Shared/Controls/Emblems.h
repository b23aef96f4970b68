#pragma once

#include "Base/Color.h"

#include <QPainterPath>
#include <QPixmap>

class QLabel;

// Small pictures in the game's stained glass. They are drawn rather than loaded, because the
// windows that show them must work when no content can be read.

/// One upright hexagon of cut glass in its lead.
void DrawGlassCell(QPainter& Painter, QPointF Center, double Radius, const QColor& Glass);

/// Three cells that meet: the icon of the programs.
QPixmap DrawGameEmblem(int Size);

/// A label showing a gold-rimmed cell with a symbol on it. The symbol's lines are given in a
/// square from -10 to 10.
QLabel* NewEmblem(const QPainterPath& Symbol, TColor Glass, int Size);

/// A monitor on its stand.
QPainterPath MonitorSymbol();
