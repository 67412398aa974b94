/*
 * Monotonic seconds from a QElapsedTimer started at construction, and waits that sleep in the
 * event loop. A single-shot precise QTimer wakes the loop when a wait has a deadline.
 */
#include "holdclock.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>

SteadyHoldClock::SteadyHoldClock()
{
    elapsed.start();
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
}

double SteadyHoldClock::now()
{
    return static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
}

void SteadyHoldClock::processEvents()
{
    QCoreApplication::processEvents();
}

void SteadyHoldClock::waitForEventsUntil(double deadline)
{
    const double remaining = deadline - now();
    // A deadline already passed runs pending events without sleeping.
    if (remaining <= 0) {
        processEvents();
        return;
    }
    // The timer's only job is to wake the sleeping event loop at the deadline.
    wakeUp.start(std::chrono::milliseconds(static_cast<long>(std::ceil(remaining * 1000))));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Stopped so that an event arriving first leaves no stray wake-up behind.
    wakeUp.stop();
}

void SteadyHoldClock::waitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
