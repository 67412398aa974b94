#include "devicepixels.h"

#include <QGuiApplication>
#include <QScreen>

QRect deviceGeometry(const QScreen *screen)
{
    const QRect logical = screen->geometry();
    return QRect(logical.topLeft(), (QSizeF(logical.size()) * screen->devicePixelRatio()).toSize());
}

QScreen *screenAtDevicePoint(QPoint point)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (deviceGeometry(screen).contains(point))
            return screen;
    }
    return nullptr;
}
