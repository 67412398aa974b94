/*
 * Chooses when start() runs whether this program reads the screen or asks the desktop's portal,
 * makes the chosen picker on its first use and passes its signals on unchanged, so the owner
 * handles the same outcomes either way. Both pickers are children of this object and are kept
 * between picks, and isPicking asks whichever of them exists.
 */
#include "screenpicker.h"

#include "portalcolourpicker.h"
#include "x11pixel.h"
#include "x11screenreader.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

ScreenPicker::ScreenPicker(QWidget *owner, Way way) : QObject(owner), owner(owner), way(way) {}

ScreenPicker::~ScreenPicker() = default;

ScreenPicker::Way ScreenPicker::automaticWay(const QString &platformName,
                                             const QString &waylandDisplay)
{
    // An X11 program inside a Wayland session sees "xcb" with WAYLAND_DISPLAY set: "xcb" with
    // "wayland-0" gives AskPortal, while "xcb" with an empty value gives ReadScreen.
    const bool xWithinWayland = platformName == QLatin1String("xcb") && !waylandDisplay.isEmpty();
    const bool wayland = platformName.startsWith(QLatin1String("wayland")) || xWithinWayland;
    return wayland ? Way::AskPortal : Way::ReadScreen;
}

bool ScreenPicker::isPicking() const
{
    return (reader && reader->isPicking()) || (portal && portal->isPicking());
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
        readScreen();
}

void ScreenPicker::readScreen()
{
    // Without an X connection nothing here can read pixels; failed is queued rather than emitted,
    // so it never arrives during start().
    if (!onX11()) {
        QTimer::singleShot(0, this, [this] { emit failed(PortalColourPicker::noPickerMessage()); });
        return;
    }
    if (!reader) {
        reader = new X11ScreenReader(this);
        connect(reader, &X11ScreenReader::hovered, this, &ScreenPicker::hovered);
        connect(reader, &X11ScreenReader::picked, this, &ScreenPicker::picked);
        connect(reader, &X11ScreenReader::cancelled, this, &ScreenPicker::cancelled);
        connect(reader, &X11ScreenReader::failed, this, &ScreenPicker::failed);
    }
    reader->start();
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
    // Off "xcb", or while the top-level window has no native handle yet, the portal gets an empty
    // name.
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    // The native id in lowercase hexadecimal without a prefix: an id of 0x3a00007 gives
    // "x11:3a00007".
    return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
}
