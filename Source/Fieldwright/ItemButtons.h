#pragma once

#include "Editing/ToolButtons.h"
#include "Painting/BoardImages.h"

namespace Fieldwright {

// The buttons for what can be put on a cell, in the order of their numbers, pictured with the board's sprites.

QList<TButtonLook> ColorButtonLooks(const TBoardImages& Images);
QList<TButtonLook> GemButtonLooks(const TBoardImages& Images);
QList<TButtonLook> ItemButtonLooks(const TBoardImages& Images);

/// "Red" to "Brown".
QString ColorName(int Color);

} // namespace Fieldwright
