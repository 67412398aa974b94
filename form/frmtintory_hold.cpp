// Press-and-hold brighten and darken: a press moves every movable channel one step, and
// holding repeats with shrinking waits (steps at 0.4, 0.7, 0.9, 1.0 and 1.0 s after the
// press, then back to back) until the button is released. The loop runs inside the press
// handler and runs pending events itself, so the release that ends it arrives within it.

#include "frmtintory.h"

#include "channelscrollbar.h"
#include "holdclock.h"
#include "websafe.h"

void frmTintory::cmdUp_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    repeatWhileHeld(&frmTintory::brightenOnce);
}

void frmTintory::cmdDown_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    repeatWhileHeld(&frmTintory::darkenOnce);
}

void frmTintory::cmdUp_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    ButtonDown = false;
}

void frmTintory::cmdDown_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    ButtonDown = false;
}

void frmTintory::repeatWhileHeld(bool (frmTintory::*step)())
{
    // A second press while one is held (another mouse button, or Space on the other picture
    // button) joins the press already running instead of nesting a second loop inside it.
    if (ButtonDown)
        return;
    double PauseTime = 0.5;
    ButtonDown = true;
    while (ButtonDown) {
        PauseTime -= 0.1;
        if (PauseTime > 0)
            Pause(PauseTime);
        const bool moved = (this->*step)();
        // Once no channel can move, sleep until something happens instead of spinning.
        if (!moved && PauseTime <= 0 && ButtonDown)
            holdClock->waitForEvents();
        else
            holdClock->processEvents();
    }
}

bool frmTintory::brightenOnce()
{
    bool moved = false;
    for (ChannelScrollBar *bar : channels()) {
        if (colour::canBrighten(static_cast<std::int16_t>(bar->thumbPosition()), Factor)) {
            bar->setValue(bar->thumbPosition() + 1);
            moved = true;
        }
    }
    return moved;
}

bool frmTintory::darkenOnce()
{
    bool moved = false;
    for (ChannelScrollBar *bar : channels()) {
        if (colour::canDarken(static_cast<std::int16_t>(bar->thumbPosition()))) {
            bar->setValue(bar->thumbPosition() - 1);
            moved = true;
        }
    }
    return moved;
}

void frmTintory::Pause(double PauseTime)
{
    if (!(PauseTime > 0))
        return;
    // A release cuts the wait short; the step after it is still made.
    const double start = holdClock->now();
    while (ButtonDown && holdClock->now() < start + PauseTime)
        holdClock->waitForEventsUntil(start + PauseTime);
}
