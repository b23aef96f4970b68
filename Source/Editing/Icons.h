#pragma once

#include "Framework/Canvas.h"

#include <QIcon>

/// The picture drawn in Content/Icons/<Name>.svg.
QIcon EditorIcon(const QString& Name);

/// A picture made of the game's own sprites, so that a button shows exactly what it will place.
QIcon PaintedIcon(TPoint Size, const std::function<void(TCanvas&)>& Draw);
