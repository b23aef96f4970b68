#include "Framework/Widgets/FrameLoop.h"

#include "Framework/Widgets/CanvasWidget.h"

TFrameLoop::TFrameLoop(const TCanvasWidget& NewWidget, std::function<void()> NewOnTimer, int NewMaxFramesPerSecond)
    : Widget(NewWidget), OnTimer(std::move(NewOnTimer)), MaxFramesPerSecond(NewMaxFramesPerSecond)
{
    Alarm.setSingleShot(true);
    Alarm.setTimerType(Qt::PreciseTimer);
    Alarm.callOnTimeout([this] { Tick(); });
}

void TFrameLoop::Start()
{
    Running = true;
    Alarm.start(0);
}

void TFrameLoop::Stop()
{
    Running = false;
    Alarm.stop();
}

void TFrameLoop::Tick()
{
    OnTimer();
    if (!Running)
        return;
    const TDuration Now = SteadyTime();
    Pacer.FrameDone(Now, MaxFramesPerSecond);
    const TDuration Wait = std::max(Pacer.TimeToNextFrame(Now), Widget.TimeToNextFrame());
    Alarm.start(std::chrono::ceil<std::chrono::milliseconds>(Wait));
}
