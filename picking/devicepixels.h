#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QScreen;

// A screen of the toolkit and its area in its own (device) pixels, as the X server counts them.
struct DeviceScreen
{
    QScreen *screen = nullptr;
    QRect geometry;
};

// The screens with their areas in device pixels. The toolkit keeps a screen's top-left corner
// where the X server has it and scales only from there, but a size scaled back from the
// toolkit's can be a pixel more or less than the server's where the scale does not divide it:
// the X server's own monitor at that corner gives the size, or else the scaled size within the
// root window.
QList<DeviceScreen> deviceScreens();
QRect deviceGeometry(const QScreen *screen);
// The screen a point in device pixels is on, with its area; a null screen when it is on none.
DeviceScreen deviceScreenAt(QPoint point);
