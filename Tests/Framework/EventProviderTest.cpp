#include "Framework/EventProvider.h"

#include <gtest/gtest.h>

TEST(EventProvider, CallsInPriorityOrderUntilHandled)
{
    TEventProvider<int> Event;
    std::string Heard;
    const TSubscription Late = Event.Subscribe(5, [&](int) { Heard += 'c'; });
    const TSubscription Early = Event.Subscribe(-1, [&](int) { Heard += 'a'; });
    const TSubscription Taker = Event.Subscribe(-1, [&](int Value) {
        Heard += 'b';
        return Value == 1;
    });

    EXPECT_FALSE(Event.Notify(0));
    EXPECT_TRUE(Event.Notify(1));
    EXPECT_EQ(Heard, "abcab");
}

TEST(EventProvider, HandlersMayComeAndGoDuringANotification)
{
    TEventProvider<> Event;
    std::string Heard;
    TSubscription Newcomer;
    TSubscription Victim = Event.Subscribe(2, [&] { Heard += 'v'; });
    TSubscription Self = Event.Subscribe(1, [&] {
        Self.Unsubscribe();
        Victim.Unsubscribe();
        Newcomer = Event.Subscribe(3, [&] { Heard += 'n'; });
        Heard += 's';
    });

    Event.Notify();
    EXPECT_EQ(Heard, "s");
    Event.Notify();
    EXPECT_EQ(Heard, "sn");
}
