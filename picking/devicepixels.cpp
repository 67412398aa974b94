/*
 * Maps each Qt screen to its area in device pixels as the X server numbers them, and finds the
 * screen holding a device point. The logical size is scaled by the device pixel ratio, top-left
 * kept; an X monitor with that top-left gives the area, else the scaled area is clipped to a
 * non-empty root.
 */
#include "devicepixels.h"

#include "x11pixel.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

QRect scaledGeometry(const QScreen *screen)
{
    const QRect logical = screen->geometry();
    // At ratio 2 a 1920x1080 screen at (1920,0) becomes 3840x2160, still at (1920,0).
    return QRect(logical.topLeft(), (QSizeF(logical.size()) * screen->devicePixelRatio()).toSize());
}

QRect serverGeometry(const QScreen *screen, const X11ScreenAreas &server)
{
    const QRect scaled = scaledGeometry(screen);
    const auto monitor = std::ranges::find_if(
        server.monitors, [&](const QRect &area) { return area.topLeft() == scaled.topLeft(); });
    if (monitor != server.monitors.end())
        return *monitor;
    return server.root.isEmpty() ? scaled : scaled & server.root;
}

} // namespace

QList<DeviceScreen> deviceScreens()
{
    const X11ScreenAreas server = x11ScreenAreas();
    QList<DeviceScreen> screens;
    for (QScreen *screen : QGuiApplication::screens())
        screens.append({screen, serverGeometry(screen, server)});
    return screens;
}

QRect deviceGeometry(const QScreen *screen)
{
    return serverGeometry(screen, x11ScreenAreas());
}

DeviceScreen deviceScreenAt(QPoint point)
{
    for (const DeviceScreen &screen : deviceScreens()) {
        if (screen.geometry.contains(point))
            return screen;
    }
    return {};
}
