#include "Framework/FrameTimer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class FrameTimer : public testing::Test {
protected:
    FrameTimer()
    {
        Timer.OnProcess = [this] { ++Ticks; };
    }

    int TicksAfter(int Frames, TDuration FrameTime)
    {
        Ticks = 0;
        for (int Frame = 0; Frame < Frames; ++Frame) {
            Now += FrameTime;
            Timer.Process();
        }
        return Ticks;
    }

    TDuration Now = 1h;
    TFrameTimer Timer{[this] { return Now; }};
    int Ticks = 0;
};

TEST_F(FrameTimer, TicksSixtyTimesASecondAtAnyFrameRate)
{
    EXPECT_EQ(TicksAfter(5000, 2ms), 600);
    EXPECT_EQ(TicksAfter(100, 100ms), 600);
}

TEST_F(FrameTimer, DoesNotCatchUpOnPauses)
{
    EXPECT_EQ(TicksAfter(1, 10min), 30);
    Now += 300ms;
    Timer.Reset();
    EXPECT_EQ(TicksAfter(1, 16ms), 0);
    EXPECT_EQ(TicksAfter(1, 1ms), 1);
}

TEST(FramePacer, KeepsTheBeatWithoutMakingUpForLateFrames)
{
    TFramePacer Pacer;
    Pacer.FrameDone(1000ms, 50);
    Pacer.FrameDone(1007ms, 50);
    EXPECT_EQ(Pacer.TimeToNextFrame(1007ms), 13ms);
    Pacer.FrameDone(2000ms, 50);
    EXPECT_EQ(Pacer.TimeToNextFrame(2001ms), 0ms);
    Pacer.FrameDone(2005ms, 50);
    EXPECT_EQ(Pacer.TimeToNextFrame(2005ms), 15ms);
}

} // namespace
