#pragma once

#include "Framework/FrameTimer.h"

#include <QTimer>

class TCanvasWidget;

/// Calls a program's frame routine from the event loop as often as its widget can show frames, up to
/// a limit. A routine that processes events itself is not entered a second time.
class TFrameLoop {
public:
    TFrameLoop(const TCanvasWidget& Widget, std::function<void()> OnTimer, int MaxFramesPerSecond = 500);

    void Start();
    void Stop();

private:
    void Tick();

    const TCanvasWidget& Widget;
    std::function<void()> OnTimer;
    int MaxFramesPerSecond;
    QTimer Alarm;
    TFramePacer Pacer;
    bool Running = false;
};
