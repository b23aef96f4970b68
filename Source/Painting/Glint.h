#pragma once

#include "Base/Numbers.h"

/// A cell's wait for its next sweep of light, and that sweep.
struct TGlint {
    bool IsQuick = false;
    int Timer = 0;
    int Period = 0;
    float Progress = 0;
    float Speed = 0;

    bool IsVisible() const { return Timer >= Period - 1; }

    /// The picture to show of an animation that has so many.
    int Frame(int FrameCount) const { return Round(Progress * static_cast<float>(FrameCount - 1)); }

    /// True once the sweep is over.
    bool Advance()
    {
        Timer = std::min(Timer + 1, Period);
        if (Timer == Period)
            Progress = std::min(Progress + Speed, 1.0f);
        return Progress >= 1;
    }
};
