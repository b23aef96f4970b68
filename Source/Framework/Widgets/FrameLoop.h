#pragma once

#include "Framework/FrameTimer.h"

#include <QTimer>

class TCanvasWidget;

/// Calls a program's frame routine from the event loop as often as its widget can show frames, and at
/// most 500 times a second. A routine that processes events itself is not entered a second time.
class TFrameLoop {
public:
    TFrameLoop(const TCanvasWidget& Widget, std::function<void()> OnTimer);

    void Start();
    void Stop();

private:
    void Tick();

    const TCanvasWidget& Widget;
    std::function<void()> OnTimer;
    QTimer Alarm;
    TFramePacer Pacer;
    bool Running = false;
};
