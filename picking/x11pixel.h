#pragma once

#include <QColor>
#include <optional>

// Whether the program runs on an X server (the toolkit's "xcb" platform).
bool onX11();

// The pixel under the pointer, straight from the X server in the screen's own pixels, so that
// it is exact whatever the toolkit's scale. None when it cannot be read.
std::optional<QColor> x11PixelUnderPointer();

// Moves the pointer by this many of the screen's own pixels.
void x11MovePointerBy(int dx, int dy);
