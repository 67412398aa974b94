#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <optional>
#include <vector>

// Whether the program runs on an X server (the toolkit's "xcb" platform).
bool onX11();

// The pixel under the pointer, straight from the X server in the screen's own pixels, so that
// it is exact whatever the toolkit's scale. None when it cannot be read.
std::optional<QColor> x11PixelUnderPointer();

// Where the pointer is, in the screen's own pixels, on the root window of the X screen it is on.
struct X11Pointer
{
    QPoint at;
    unsigned root = 0;
};
std::optional<X11Pointer> x11Pointer();

// The pixels in `area` of that root window, read from the X server in one request for the
// part of it within `screen` (both in the screen's own pixels); the pixels outside `screen`
// stay transparent. A null image when nothing can be read.
QImage x11ReadArea(unsigned root, const QRect &area, const QRect &screen);

// The X server's own areas of the screen, in its pixels: its monitors (RandR), and the root
// window they lie on. Empty off X11.
struct X11ScreenAreas
{
    std::vector<QRect> monitors;
    QRect root;
};
X11ScreenAreas x11ScreenAreas();

// Moves the pointer by this many of the screen's own pixels.
void x11MovePointerBy(int dx, int dy);
