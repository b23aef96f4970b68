#pragma once

#include "Base/Point.h"

#include <string>
#include <vector>

class QScreen;

struct TDisplay {
    std::string Description;

    /// In the monitor's own pixels.
    TPoint CurrentMode;
};

/// The monitors, the primary one first. An adapter index is a position in this list.
std::vector<TDisplay> ListDisplays();

/// The monitor of an adapter index, or the primary one when there is no such monitor.
QScreen* ScreenOfAdapter(int AdapterIndex);

bool CanStartOpenGL();
