#pragma once

#include <QPoint>
#include <QRect>

class QScreen;

// The screens in their own (device) pixels, as the X server counts them. The toolkit keeps a
// screen's top-left corner where the X server has it and scales only from there.
QRect deviceGeometry(const QScreen *screen);
// The screen a point in device pixels is on, or none.
QScreen *screenAtDevicePoint(QPoint point);
