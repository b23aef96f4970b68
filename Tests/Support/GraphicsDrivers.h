#pragma once

/// The OpenGL library loads its drivers on demand and unloads them when the display closes. Allocations that a
/// driver never frees then have no module to be named by, so the leak checker can neither attribute nor excuse
/// them. Called while a context is live, this pins every loaded driver until the process ends.
void KeepGraphicsDriversLoaded();
