#pragma once

#include <QElapsedTimer>
#include <QTimer>

// The time and the waiting of the press-and-hold loop, apart so tests can drive it.
class HoldClock
{
public:
    virtual ~HoldClock() = default;
    // Seconds from an arbitrary start, from a monotonic clock: changes of the wall clock
    // never move it.
    virtual double now() = 0;
    // Runs pending events without waiting.
    virtual void processEvents() = 0;
    // Sleeps until an event arrives or the deadline passes, then runs pending events.
    virtual void waitForEventsUntil(double deadline) = 0;
    // Sleeps until an event arrives, then runs pending events.
    virtual void waitForEvents() = 0;
};

// The real clock: a monotonic timer, and the event loop asleep between events.
class SteadyHoldClock : public HoldClock
{
public:
    SteadyHoldClock();
    double now() override;
    void processEvents() override;
    void waitForEventsUntil(double deadline) override;
    void waitForEvents() override;

private:
    QElapsedTimer elapsed;
    QTimer wakeUp;
};
