/*
 * Drives and inspects the X server over one Xlib connection of its own, opened in the constructor
 * and closed in the destructor; every method uses that connection and the root window cached at
 * construction. Input is faked through XTEST, and each method that sends input or changes server
 * state ends with XSync, so the server has acted before the caller looks. The grab probes work by
 * trying to take the grab themselves, cursor pictures come from XFIXES, and splitIntoMonitors
 * defines RandR monitors over the single screen.
 */
#include "xdisplay.h"

#include <QtGlobal>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>
#include <string>

// A null name opens the display named by $DISPLAY; qFatal ends the process on each failure, so
// every other method can rely on a live connection with both extensions.
XDisplay::XDisplay() : display(XOpenDisplay(nullptr))
{
    if (!display)
        qFatal("cannot open the X display");
    // Only whether each extension exists matters; the returned codes and version are not used.
    int event, error, major, minor;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        qFatal("the X server has no XTEST extension");
    if (!XFixesQueryExtension(display, &event, &error))
        qFatal("the X server has no XFIXES extension");
    root = DefaultRootWindow(display);
}

XDisplay::~XDisplay()
{
    XCloseDisplay(display);
}

void XDisplay::movePointer(QPoint to)
{
    // Screen -1 makes XTEST use the screen the pointer is on, with absolute root coordinates.
    XTestFakeMotionEvent(display, -1, to.x(), to.y(), CurrentTime);
    XSync(display, False);
}

QPoint XDisplay::pointer()
{
    Window rootReturn, child;
    int x = 0, y = 0, windowX, windowY;
    unsigned int mask;
    // Only the root-relative x and y are kept; the other outputs are required by the call.
    XQueryPointer(display, root, &rootReturn, &child, &x, &y, &windowX, &windowY, &mask);
    return {x, y};
}

void XDisplay::click(int button)
{
    // Each half syncs on its own, so the press reaches the server before the release.
    press(button);
    release(button);
}

void XDisplay::press(int button)
{
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XSync(display, False);
}

void XDisplay::release(int button)
{
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
}

void XDisplay::pressKey(const char *keySymbol, const char *modifier)
{
    // A null modifier, or a keysym with no keycode, gives 0, and then no modifier is pressed.
    const KeyCode held = modifier ? XKeysymToKeycode(display, XStringToKeysym(modifier)) : 0;
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(keySymbol));
    // Modifier down, key down, key up, modifier up: pressKey("v", "Control_L") arrives as Ctrl+V.
    if (held)
        XTestFakeKeyEvent(display, held, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (held)
        XTestFakeKeyEvent(display, held, False, CurrentTime);
    XSync(display, False);
}

bool XDisplay::pointerGrabbed()
{
    // The grab is attempted, and released at once on success so the probe leaves nothing held;
    // only AlreadyGrabbed, meaning another client holds it, reports true.
    const int result = XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync,
                                    GrabModeAsync, None, None, CurrentTime);
    if (result == GrabSuccess)
        XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    return result == AlreadyGrabbed;
}

bool XDisplay::keyboardGrabbed()
{
    const int result =
        XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess)
        XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    return result == AlreadyGrabbed;
}

void XDisplay::holdKeyboard()
{
    // The grab lasts until letGoOfKeyboard or until the connection closes.
    XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(display, False);
}

void XDisplay::letGoOfKeyboard()
{
    XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
}

QImage XDisplay::cursor(QPoint *topLeft)
{
    // On failure an empty image is returned and topLeft is left untouched.
    XFixesCursorImage *shown = XFixesGetCursorImage(display);
    if (!shown)
        return {};
    QImage image(shown->width, shown->height, QImage::Format_ARGB32_Premultiplied);
    // The server gives 32-bit pixels in longs.
    for (int y = 0; y < shown->height; ++y) {
        for (int x = 0; x < shown->width; ++x)
            image.setPixel(x, y, static_cast<QRgb>(shown->pixels[y * shown->width + x]));
    }
    if (topLeft)
        *topLeft = QPoint(shown->x - shown->xhot, shown->y - shown->yhot);
    XFree(shown);
    return image;
}

unsigned long XDisplay::windowNamed(const char *title)
{
    Window rootReturn, parent, *children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    // Only the root's direct children are searched, in the order the server returns them, and the
    // first match wins.
    XQueryTree(display, root, &rootReturn, &parent, &children, &count);
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char *name = nullptr;
        // Short-circuiting fetches a name only for viewable windows; XFetchName returns zero
        // without a name, so std::string is never built from null.
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && XFetchName(display, children[i], &name) &&
            std::string(name) == title)
            found = children[i];
        // Each fetched name is freed whether or not it matched.
        if (name)
            XFree(name);
    }
    if (children)
        XFree(children);
    return found;
}

void XDisplay::giveFocus(unsigned long window)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

void XDisplay::askToClose(unsigned long window)
{
    // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, as a window manager sends it;
    // format 32 makes data.l hold the atom and the timestamp.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

QPoint XDisplay::originOf(unsigned long window)
{
    int x = 0, y = 0;
    Window child;
    // The window's own (0, 0) is translated into root coordinates.
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    return {x, y};
}

void XDisplay::splitIntoMonitors(int count)
{
    XRRScreenResources *resources = XRRGetScreenResources(display, root);
    // Integer division drops the remainder: 1366 pixels over 4 monitors gives 341 each, leaving 2
    // columns uncovered.
    const int width = DisplayWidth(display, DefaultScreen(display)) / count;
    const int height = DisplayHeight(display, DefaultScreen(display));
    for (int i = 0; i < count; ++i) {
        // The first takes over the screen's one output, so that its monitor gives way.
        XRRMonitorInfo *monitor = XRRAllocateMonitor(display, i == 0 ? 1 : 0);
        monitor->name = XInternAtom(display, ("PART" + std::to_string(i)).c_str(), False);
        // Side by side: with width 640, monitor 1 starts at x 640.
        monitor->x = i * width;
        monitor->width = width;
        monitor->height = height;
        // 254/960 millimetres per pixel is 25.4 mm over 96 pixels: 640 pixels give 640 * 254 / 960
        // = 169 mm.
        monitor->mwidth = width * 254 / 960; // 96 dots an inch
        monitor->mheight = height * 254 / 960;
        if (i == 0)
            monitor->outputs[0] = resources->outputs[0];
        XRRSetMonitor(display, root, monitor);
        // Frees what XRRAllocateMonitor returned once the server has the monitor.
        XRRFreeMonitors(monitor);
    }
    XRRFreeScreenResources(resources);
    XSync(display, False);
}
