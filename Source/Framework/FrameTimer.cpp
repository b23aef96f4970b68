#include "Framework/FrameTimer.h"

using namespace std::chrono_literals;

namespace {

constexpr std::int64_t WholeTick = TDuration(1s).count();
constexpr TDuration MaxCatchUp = 500ms;

} // namespace

TFrameTimer::TFrameTimer(TClock NewClock, int NewSpeed)
    : Clock(std::move(NewClock)), Speed(NewSpeed), LastReading(Clock())
{}

void TFrameTimer::Process()
{
    const TDuration Now = Clock();
    Gathered += std::min(Now - LastReading, MaxCatchUp).count() * Speed;
    LastReading = Now;
    while (Gathered >= WholeTick) {
        Gathered -= WholeTick;
        if (OnProcess)
            OnProcess();
    }
}

void TFrameTimer::Reset()
{
    LastReading = Clock();
    Gathered = 0;
}

void TFramePacer::FrameDone(TDuration Now, double FramesPerSecond)
{
    const auto Period = std::chrono::ceil<TDuration>(1s / FramesPerSecond);
    // Neither late frames nor extra ones are made up for later.
    Due = std::clamp(Due + Period, Now, Now + Period);
}
