#pragma once

#include "Base/Numbers.h"
#include "Platform/Clock.h"

#include <cstdint>

/// Turns passing time into process ticks at a fixed rate, however fast frames are drawn.
class TFrameTimer {
public:
    explicit TFrameTimer(TClock Clock = SteadyTime, int Speed = TicksPerSecond);

    /// Calls `OnProcess` once for every whole tick that has gathered. After a long stall only the last
    /// half second is made up for.
    void Process();

    /// Forgets the gathered time, so that a pause is not caught up.
    void Reset();

    std::function<void()> OnProcess;

private:
    TClock Clock;
    int Speed;
    TDuration LastReading;

    /// In millionths of a tick.
    std::int64_t Gathered = 0;
};

/// Spaces out frames evenly: each is due one period after the one before was.
class TFramePacer {
public:
    void FrameDone(TDuration Now, double FramesPerSecond);
    TDuration TimeToNextFrame(TDuration Now) const { return std::max(Due - Now, TDuration::zero()); }

private:
    TDuration Due{};
};
