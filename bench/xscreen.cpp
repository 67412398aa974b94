/*
 * Gives the benchmarks an outside view of the X display. The constructor opens the display,
 * requires XTEST and selects substructure events on the root window, so that waitForWindow sees
 * each top-level window as it is mapped. Waiting reads those events, or polls the connection's
 * descriptor until a deadline. Pixels are read from the root window. Pointer and key input are
 * faked through XTEST and flushed at once, so each reaches the server before the call returns. The
 * pointer's picture is read through XFixes.
 */
#include "xscreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <stdexcept>
#include <string>

namespace {

// A window can vanish between an event naming it and a request about it; such errors are
// expected here and must not end the driver.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

// A deadline already past gives 0, so poll returns at once instead of getting a negative timeout,
// which would wait for ever.
int millisecondsUntil(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// One component of a pixel value, found through the visual's mask for it.
int component(unsigned long pixel, unsigned long mask)
{
    // A zero mask has no set bit to shift down to, and the loop below would never end.
    if (mask == 0)
        return 0;
    // Shifts the pixel along with the mask until the mask's lowest bit is set, then scales to
    // 0..255. With a 16-bit red mask 0xF800 it shifts 11 times to 0x1F, so a component of 16 gives
    // 16*255/31 = 131.
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<int>((pixel & mask) * 255 / mask);
}

} // namespace

XScreen::XScreen() : display(XOpenDisplay(nullptr))
{
    if (!display)
        throw std::runtime_error("cannot open the X display");
    int event, error, major, minor;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    // Errors from later requests go to ignoreError rather than to Xlib's default handler, which
    // ends the process.
    XSetErrorHandler(ignoreError);
    root = DefaultRootWindow(display);
    clipboard = XInternAtom(display, "CLIPBOARD", False);
    // SubstructureNotify on the root reports the mapping of its children, the top-level windows,
    // as MapNotify.
    XSelectInput(display, root, SubstructureNotifyMask);
    // Makes sure the server has the selection before the constructor returns, so a window mapped
    // afterwards is reported.
    XSync(display, False);
}

XScreen::~XScreen()
{
    XCloseDisplay(display);
}

std::string XScreen::titleOf(unsigned long window)
{
    // _NET_WM_NAME is tried first, then WM_NAME; the first non-empty one wins. Only 8-bit data
    // counts. The length argument is in 32-bit units, so at most 1024 bytes are read.
    for (const char *name : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type;
        int format;
        unsigned long length, after;
        unsigned char *data = nullptr;
        const Atom property = XInternAtom(display, name, False);
        if (XGetWindowProperty(display, window, property, 0, 256, False, AnyPropertyType, &type,
                               &format, &length, &after, &data) == Success &&
            data) {
            std::string title(reinterpret_cast<char *>(data), format == 8 ? length : 0);
            XFree(data);
            if (!title.empty())
                return title;
        }
    }
    return {};
}

std::optional<TopLevel> XScreen::waitForWindow(const std::string &title, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        // Every queued event is consumed, and any that is not the mapping of a window with this
        // title is dropped.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || titleOf(event.xmap.window) != title)
                continue;
            TopLevel found{event.xmap.window, {}, 0, 0};
            XWindowAttributes attributes;
            ::Window child;
            // MapNotify carries no position, so the origin is translated into root coordinates. A
            // window that fails either request is skipped and the wait goes on.
            if (!XGetWindowAttributes(display, found.id, &attributes) ||
                !XTranslateCoordinates(display, found.id, root, 0, 0, &found.origin.x,
                                       &found.origin.y, &child))
                continue;
            found.width = attributes.width;
            found.height = attributes.height;
            return found;
        }
        // Sleeps until the server sends something or the deadline comes; the outer loop then
        // checks the deadline again.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, millisecondsUntil(deadline));
    }
    return std::nullopt;
}

bool XScreen::exists(unsigned long window)
{
    ::Window rootReturn, parent, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    // A window counts as present only while it is among the root's children; a failed query counts
    // as gone.
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            found = found || children[i] == window;
        XFree(children);
    }
    return found;
}

bool XScreen::waitUntilGone(const TopLevel &window, Clock::time_point deadline)
{
    // Checks at most every 10 ms. Queued events are drained and dropped so that data already read
    // cannot make the next poll return at once.
    while (exists(window.id)) {
        if (Clock::now() >= deadline)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    return true;
}

Rgb XScreen::pixel(Point at)
{
    // Reads a 1×1 image of the root window at the point. A failed read gives -1 in each component,
    // a value no real pixel gives.
    XImage *image = XGetImage(display, root, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return {-1, -1, -1};
    const unsigned long value = XGetPixel(image, 0, 0);
    const Rgb colour{component(value, image->red_mask), component(value, image->green_mask),
                     component(value, image->blue_mask)};
    XDestroyImage(image);
    return colour;
}

void XScreen::movePointer(Point to)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), to.x, to.y, CurrentTime);
    XFlush(display);
}

void XScreen::pressButton()
{
    // Button 1, at the pointer's current position.
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
}

void XScreen::releaseButton()
{
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void XScreen::fakeKey(const char *name, bool press)
{
    // Goes from the name to a keysym, then to a keycode in the current keymap; 0 means no key
    // produces it.
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
    if (code == 0)
        throw std::runtime_error(std::string("no key for ") + name);
    XTestFakeKeyEvent(display, code, press ? True : False, CurrentTime);
    XFlush(display);
}

void XScreen::pressKey(const char *name)
{
    fakeKey(name, true);
}

void XScreen::releaseKey(const char *name)
{
    fakeKey(name, false);
}

unsigned long XScreen::cursorSerial()
{
    XFixesCursorImage *shown = XFixesGetCursorImage(display);
    if (!shown)
        throw std::runtime_error("the X server shows no pointer picture");
    const unsigned long serial = shown->cursor_serial;
    XFree(shown);
    return serial;
}

// XGetSelectionOwner gives None, which is 0, when no program holds the clipboard.
unsigned long XScreen::clipboardOwner()
{
    return XGetSelectionOwner(display, clipboard);
}
