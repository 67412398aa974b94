/*
 * Two button types act on an unambiguous access key from event() with a click of their own,
 * passing every other event to their base class; a disabled button lets the key go on as before.
 * The push button also clicks on a first Enter press with no modifier.
 */
#include "instantbuttons.h"

#include <QKeyEvent>
#include <QShortcutEvent>

namespace {

// True when the event is an unambiguous access key for a button that can act on it.
bool isAccessKey(QAbstractButton *button, QEvent *event)
{
    return event->type() == QEvent::Shortcut &&
           !static_cast<QShortcutEvent *>(event)->isAmbiguous() && button->isEnabled();
}

} // namespace

bool InstantPushButton::event(QEvent *event)
{
    if (isAccessKey(this, event)) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void InstantPushButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier, which is masked off here; repeats of a held Enter
    // are skipped, so one press gives one click.
    if (enter && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool InstantCheckBox::event(QEvent *event)
{
    if (isAccessKey(this, event)) {
        click();
        return true;
    }
    return QCheckBox::event(event);
}
