#include "x11screenreader.h"

#include "devicepixels.h"
#include "loupe.h"
#include "x11pixel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {

QString heldElsewhereMessage()
{
    return QCoreApplication::translate("X11ScreenReader",
                                       "Another program holds the mouse or keyboard.");
}

QString unreadableMessage()
{
    return QCoreApplication::translate("X11ScreenReader", "The screen cannot be read here.");
}

// A place for a one-pixel window outside every screen, where nobody sees it.
QRect offEveryScreen()
{
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    return QRect(desktop.topLeft() - QPoint(10, 10), QSize(1, 1));
}

std::unique_ptr<QWidget> makeGrabber()
{
    // Placed by the program, not the window manager, and never given the focus: the grabs
    // bring it the input anyway.
    auto grabber = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                          Qt::X11BypassWindowManagerHint |
                                                          Qt::WindowDoesNotAcceptFocus);
    grabber->setAttribute(Qt::WA_ShowWithoutActivating);
    grabber->setMouseTracking(true);
    // Shown wherever the pointer is while this window holds the grab.
    grabber->setCursor(Qt::CrossCursor);
    return grabber;
}

} // namespace

X11ScreenReader::X11ScreenReader(QObject *parent) : QObject(parent) {}

X11ScreenReader::~X11ScreenReader()
{
    if (reading)
        stopReading();
}

void X11ScreenReader::start()
{
    if (reading)
        return;
    if (!onX11()) {
        failSoon(unreadableMessage());
        return;
    }
    if (!grab()) {
        stopReading();
        failSoon(heldElsewhereMessage());
        return;
    }
    reading = true;
    if (!loupe)
        loupe = std::make_unique<Loupe>();
    // Show the pixel under the pointer at once, not only after its first move.
    QTimer::singleShot(0, this, [this] {
        if (reading)
            hover();
    });
}

void X11ScreenReader::failSoon(const QString &message)
{
    QTimer::singleShot(0, this, [this, message] { emit failed(message); });
}

bool X11ScreenReader::grab()
{
    if (!grabber) {
        grabber = makeGrabber();
        grabber->installEventFilter(this);
    }
    grabber->setGeometry(offEveryScreen());
    // Only a window on the display can hold a grab.
    grabber->show();
    QWindow *window = grabber->windowHandle();
    if (!window || !window->setMouseGrabEnabled(true) || !window->setKeyboardGrabEnabled(true))
        return false;
    // Tell the toolkit too, so that it hands the grabbed input to this widget.
    grabber->grabMouse();
    grabber->grabKeyboard();
    return true;
}

void X11ScreenReader::stopReading()
{
    reading = false;
    pressedWhileReading = {};
    lastHovered = QColor();
    wheelAngleLeft = 0;
    if (loupe)
        loupe->hide();
    grabber->releaseKeyboard();
    grabber->releaseMouse();
    if (QWindow *window = grabber->windowHandle()) {
        window->setKeyboardGrabEnabled(false);
        window->setMouseGrabEnabled(false);
    }
    grabber->hide();
}

bool X11ScreenReader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != grabber.get() || !reading)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        hover();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        pressedWhileReading |= mouse->button();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // A click ends picking when it is over, so that its release reaches no other window.
        // A release without its press belongs to a click from before picking began.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!pressedWhileReading.testFlag(mouse->button()))
            return true;
        pressedWhileReading.setFlag(mouse->button(), false);
        if (mouse->button() == Qt::LeftButton)
            take();
        else if (mouse->button() == Qt::RightButton)
            cancel();
        return true;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        handleKey(key->key(), key->modifiers());
        return true;
    }
    case QEvent::Wheel:
        zoom(static_cast<QWheelEvent *>(event)->angleDelta().y());
        return true;
    case QEvent::KeyRelease:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void X11ScreenReader::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (key) {
    case Qt::Key_Escape:
        cancel();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        take();
        break;
    // A screen pixel at a time, for the finest aim, or ten to get there sooner; the move
    // comes back as a mouse move, which shows the new pixel.
    case Qt::Key_Left:
        x11MovePointerBy(-step, 0);
        break;
    case Qt::Key_Right:
        x11MovePointerBy(step, 0);
        break;
    case Qt::Key_Up:
        x11MovePointerBy(0, -step);
        break;
    case Qt::Key_Down:
        x11MovePointerBy(0, step);
        break;
    default:
        break;
    }
}

void X11ScreenReader::zoom(int wheelAngle)
{
    // One step a notch (120 eighths of a degree); away from the user magnifies.
    wheelAngleLeft += wheelAngle;
    const int notches = wheelAngleLeft / 120;
    wheelAngleLeft -= notches * 120;
    if (notches == 0)
        return;
    const int before = loupe->magnification();
    loupe->zoom(notches);
    if (loupe->magnification() != before)
        hover();
}

void X11ScreenReader::hover()
{
    // The toolkit rounds the pointer's position to its own scaled pixels; the X server knows
    // the screen pixel it is on.
    const std::optional<X11Pointer> pointer = x11Pointer();
    if (!pointer)
        return;
    const DeviceScreen screen = deviceScreenAt(pointer->at);
    const QRect screenGeometry = screen.screen ? screen.geometry : QRect(pointer->at, QSize(1, 1));
    const QRect area = loupe->areaAround(pointer->at);
    const bool jumpedOntoLoupe = loupe->isVisible() && area.intersects(loupe->placed());
    // The loupe moves away before the X server reads the area: the server takes the requests
    // of one connection in order.
    loupe->moveBeside(pointer->at, screen);
    const QImage pixels = x11ReadArea(pointer->root, area, screenGeometry);
    if (pixels.isNull())
        return;
    loupe->showPixels(pixels);
    // The windows that were under the loupe repaint only once it has gone; read again a
    // moment later, after they have.
    if (jumpedOntoLoupe)
        QTimer::singleShot(50, this, [this] {
            if (reading)
                hover();
        });
    const QColor colour = pixels.pixelColor(area.width() / 2, area.height() / 2);
    if (colour != lastHovered) {
        lastHovered = colour;
        emit hovered(colour);
    }
}

void X11ScreenReader::take()
{
    const std::optional<QColor> colour = x11PixelUnderPointer();
    stopReading();
    if (colour)
        emit picked(*colour);
    else
        emit failed(unreadableMessage());
}

void X11ScreenReader::cancel()
{
    stopReading();
    emit cancelled();
}
