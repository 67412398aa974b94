#include "x11display.h"

#include <QGuiApplication>
#include <xcb/xcb.h>
// Last: Xlib's macros would clash with names in the toolkit's headers.
#include <X11/Xlib.h>

namespace {

QNativeInterface::QX11Application *toolkitX11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

} // namespace

std::string toolkitDisplayName()
{
    QNativeInterface::QX11Application *x11 = toolkitX11();
    if (!x11)
        return {};
    // The name the toolkit opened its display with, as it resolved it.
    if (Display *display = x11->display(); display && DisplayString(display))
        return DisplayString(display);
    return qEnvironmentVariable("DISPLAY").toStdString();
}

bool madeByToolkit(std::uint32_t window)
{
    QNativeInterface::QX11Application *x11 = toolkitX11();
    if (!x11 || !x11->connection() || window == XCB_WINDOW_NONE)
        return false;
    // Every resource a connection makes carries that connection's base in its upper bits.
    const xcb_setup_t *setup = xcb_get_setup(x11->connection());
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}
