#include "picturebutton.h"

#include <QKeyEvent>
#include <QMouseEvent>

PictureButton::PictureButton(QWidget *parent) : QPushButton(parent) {}

void PictureButton::press(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at)
{
    setDown(true);
    emit MouseDown(button, shift, at.x(), at.y());
}

void PictureButton::release(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at)
{
    setDown(false);
    emit MouseUp(button, shift, at.x(), at.y());
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    // Every mouse button counts, not only the left one.
    press(event->button(), event->modifiers(), event->position().toPoint());
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    release(event->button(), event->modifiers(), event->position().toPoint());
}

void PictureButton::mouseMoveEvent(QMouseEvent *) {}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key repeats its press; only the first one starts a press.
    if (!event->isAutoRepeat() && !spaceHeld) {
        spaceHeld = true;
        press(Qt::NoButton, event->modifiers(), rect().center());
    }
}

void PictureButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && spaceHeld) {
        spaceHeld = false;
        release(Qt::NoButton, event->modifiers(), rect().center());
    }
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    // The key's release goes elsewhere once the focus has gone, so end the press here.
    if (spaceHeld) {
        spaceHeld = false;
        release(Qt::NoButton, Qt::NoModifier, rect().center());
    }
    QPushButton::focusOutEvent(event);
}
