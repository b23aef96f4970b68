#pragma once

#include <chrono>
#include <functional>

using TDuration = std::chrono::microseconds;

/// Tells the time since some fixed moment. A test hands in one that it winds by hand.
using TClock = std::function<TDuration()>;

/// The real clock; it never goes back.
inline TDuration SteadyTime()
{
    return std::chrono::duration_cast<TDuration>(std::chrono::steady_clock::now().time_since_epoch());
}
