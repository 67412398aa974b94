#include "screenpicker.h"

#include "portalcolourpicker.h"
#include "x11pixel.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QString heldElsewhereMessage()
{
    return QStringLiteral("Another program holds the mouse or keyboard");
}

QString unreadableMessage()
{
    return QStringLiteral("The screen cannot be read here");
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

ScreenPicker::ScreenPicker(QWidget *owner, Way way) : QObject(owner), owner(owner), way(way) {}

ScreenPicker::~ScreenPicker()
{
    if (reading)
        stopReading();
}

ScreenPicker::Way ScreenPicker::automaticWay(const QString &platformName,
                                             const QString &waylandDisplay)
{
    const bool xWithinWayland = platformName == QLatin1String("xcb") && !waylandDisplay.isEmpty();
    const bool wayland = platformName.startsWith(QLatin1String("wayland")) || xWithinWayland;
    return wayland ? Way::AskPortal : Way::ReadScreen;
}

bool ScreenPicker::isPicking() const
{
    return reading || (portal && portal->isPicking());
}

void ScreenPicker::start()
{
    if (isPicking())
        return;
    const Way chosen = way != Way::Automatic
                           ? way
                           : automaticWay(QGuiApplication::platformName(),
                                          qEnvironmentVariable("WAYLAND_DISPLAY"));
    if (chosen == Way::AskPortal)
        askPortal();
    else
        startReading();
}

void ScreenPicker::startReading()
{
    if (!onX11()) {
        QTimer::singleShot(0, this, [this] { emit failed(PortalColourPicker::noPickerMessage()); });
        return;
    }
    if (!grab()) {
        stopReading();
        QTimer::singleShot(0, this, [this] { emit failed(heldElsewhereMessage()); });
        return;
    }
    reading = true;
    // Show the pixel under the pointer at once, not only after its first move.
    QTimer::singleShot(0, this, [this] {
        if (reading)
            hover();
    });
}

bool ScreenPicker::grab()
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

void ScreenPicker::stopReading()
{
    reading = false;
    pressedWhileReading = {};
    lastHovered = QColor();
    grabber->releaseKeyboard();
    grabber->releaseMouse();
    if (QWindow *window = grabber->windowHandle()) {
        window->setKeyboardGrabEnabled(false);
        window->setMouseGrabEnabled(false);
    }
    grabber->hide();
}

bool ScreenPicker::eventFilter(QObject *watched, QEvent *event)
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
    case QEvent::KeyPress:
        handleKey(static_cast<QKeyEvent *>(event)->key());
        return true;
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void ScreenPicker::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        cancel();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        take();
        break;
    // A screen pixel at a time, for the finest aim; the move comes back as a mouse move,
    // which shows the new pixel.
    case Qt::Key_Left:
        x11MovePointerBy(-1, 0);
        break;
    case Qt::Key_Right:
        x11MovePointerBy(1, 0);
        break;
    case Qt::Key_Up:
        x11MovePointerBy(0, -1);
        break;
    case Qt::Key_Down:
        x11MovePointerBy(0, 1);
        break;
    default:
        break;
    }
}

void ScreenPicker::hover()
{
    // The toolkit rounds the pointer's position to its own scaled pixels; the X server knows
    // the screen pixel it is on.
    const std::optional<QColor> colour = x11PixelUnderPointer();
    if (colour && *colour != lastHovered) {
        lastHovered = *colour;
        emit hovered(*colour);
    }
}

void ScreenPicker::take()
{
    const std::optional<QColor> colour = x11PixelUnderPointer();
    stopReading();
    if (colour)
        emit picked(*colour);
    else
        emit failed(unreadableMessage());
}

void ScreenPicker::cancel()
{
    stopReading();
    emit cancelled();
}

void ScreenPicker::askPortal()
{
    if (!portal) {
        portal = new PortalColourPicker(this);
        connect(portal, &PortalColourPicker::picked, this, &ScreenPicker::picked);
        connect(portal, &PortalColourPicker::cancelled, this, &ScreenPicker::cancelled);
        connect(portal, &PortalColourPicker::failed, this, &ScreenPicker::failed);
    }
    portal->start(QDBusConnection::sessionBus(), parentWindowName());
}

QString ScreenPicker::parentWindowName() const
{
    // A portal centres its dialogs on the window named; on Wayland a window has no name
    // that another program can use without the compositor's help.
    const QWindow *window = owner->window()->windowHandle();
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
}
