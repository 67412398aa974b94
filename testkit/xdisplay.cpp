/*
 * Drives and inspects an X server directly for tests, over one Xlib connection that every method
 * shares with the root window and the CLIPBOARD atom. XTEST supplies fake pointer motion, buttons
 * and keys, and XFIXES supplies the cursor picture. Grabs are probed by trying to take them,
 * top-level windows are found, awaited and asked to close, and plain coloured windows, RandR
 * monitors and the clipboard are set up. Most requests end in XSync, so the server has acted on
 * them before the method returns. The constructor selects structure events on the root, and
 * waitForWindow relies on that to see windows being mapped.
 */
#include "xdisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <poll.h>
#include <stdexcept>
#include <string>

namespace {

// While windows come and go, one can vanish between an event naming it and a request about
// it; the errors that follow are expected there, and must not end the program.
class ErrorsIgnored
{
public:
    // Every X error goes to a handler that returns 0, where Xlib's default handler would end the
    // program; the handler that was in place is kept and put back.
    explicit ErrorsIgnored(Display *display) : display(display), previous(XSetErrorHandler(ignore))
    {
    }
    ~ErrorsIgnored()
    {
        XSync(display, False); // the errors of the requests made meanwhile arrive first
        XSetErrorHandler(previous);
    }
    ErrorsIgnored(const ErrorsIgnored &) = delete;
    ErrorsIgnored &operator=(const ErrorsIgnored &) = delete;

private:
    static int ignore(Display *, XErrorEvent *) { return 0; }

    Display *display;
    XErrorHandler previous;
};

// Sleeps until the server sends something or the deadline passes.
void waitForEvents(Display *display, Clock::time_point deadline)
{
    // A deadline already past gives a zero timeout, so poll returns at once. poll only wakes the
    // caller; the events stay for XPending and XNextEvent to read.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, left > 0 ? static_cast<int>(left) : 0);
}

// One component of a pixel value, found through the visual's mask for it.
int component(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    // Both values shift down to the mask's lowest set bit and are then scaled to 0–255. For
    // example, mask 0x1F with component value 16 gives 16*255/31 = 131.
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<int>((pixel & mask) * 255 / mask);
}

} // namespace

// XOpenDisplay(nullptr) connects to the display named by DISPLAY. Both extensions are checked up
// front because the pointer, key and cursor methods depend on them.
XDisplay::XDisplay() : display(XOpenDisplay(nullptr))
{
    if (!display)
        throw std::runtime_error("cannot open the X display");
    int event, error, major, minor;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    if (!XFixesQueryExtension(display, &event, &error))
        throw std::runtime_error("the X server has no XFIXES extension");
    root = DefaultRootWindow(display);
    clipboard = XInternAtom(display, "CLIPBOARD", False);
    // Top-level windows are told of from now on, for waitForWindow.
    XSelectInput(display, root, SubstructureNotifyMask);
    // The sync puts the root's event selection in place before the test maps any window, so no
    // MapNotify is missed.
    XSync(display, False);
}

XDisplay::~XDisplay()
{
    XCloseDisplay(display);
}

void XDisplay::movePointer(QPoint to)
{
    // Screen -1 means the screen the pointer is on. The sync makes sure the pointer has moved
    // before the caller checks anything.
    XTestFakeMotionEvent(display, -1, to.x(), to.y(), CurrentTime);
    XSync(display, False);
}

QPoint XDisplay::pointer()
{
    Window rootReturn, child;
    int x = 0, y = 0, windowX, windowY;
    unsigned int mask;
    XQueryPointer(display, root, &rootReturn, &child, &x, &y, &windowX, &windowY, &mask);
    return {x, y};
}

void XDisplay::click(int button)
{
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

void XDisplay::fakeKey(const char *keySymbol, bool down)
{
    // Names are keysym names, such as "Escape" or "Shift_L"; a keysym with no key in the current
    // keymap throws. No sync happens here: the callers sync.
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keySymbol));
    if (code == 0)
        throw std::runtime_error(std::string("no key for ") + keySymbol);
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
}

void XDisplay::pressKey(const char *keySymbol, const char *modifier)
{
    // The order is modifier down, key down, key up, modifier up, with one sync for all four. For
    // example, ("Left", "Shift_L") sends a Shift+Left tap.
    if (modifier)
        fakeKey(modifier, true);
    fakeKey(keySymbol, true);
    fakeKey(keySymbol, false);
    if (modifier)
        fakeKey(modifier, false);
    XSync(display, False);
}

void XDisplay::holdKey(const char *keySymbol)
{
    fakeKey(keySymbol, true);
    XSync(display, False);
}

void XDisplay::releaseKey(const char *keySymbol)
{
    fakeKey(keySymbol, false);
    XSync(display, False);
}

bool XDisplay::pointerGrabbed()
{
    // Tries to grab the pointer on the root and, if that works, lets go at once. Only
    // AlreadyGrabbed counts as grabbed; other refusals such as GrabFrozen return false.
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
    // Keeps the keyboard grab for this connection until letGoOfKeyboard, so that another client's
    // keyboard grab fails meanwhile. The grab's result is not checked.
    XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(display, False);
}

void XDisplay::letGoOfKeyboard()
{
    XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
}

QColor XDisplay::pixel(QPoint at)
{
    // Reads a 1×1 image of the root at that point; when no image comes back, the result is an
    // invalid QColor.
    XImage *image = XGetImage(display, root, at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return {};
    const unsigned long value = XGetPixel(image, 0, 0);
    const QColor colour(component(value, image->red_mask), component(value, image->green_mask),
                        component(value, image->blue_mask));
    XDestroyImage(image);
    return colour;
}

QImage XDisplay::cursor(QPoint *topLeft)
{
    XFixesCursorImage *shown = XFixesGetCursorImage(display);
    if (!shown)
        return {};
    QImage image(shown->width, shown->height, QImage::Format_ARGB32_Premultiplied);
    // The server gives 32-bit pixels in longs.
    for (int y = 0; y < shown->height; ++y) {
        for (int x = 0; x < shown->width; ++x)
            image.setPixel(x, y, static_cast<QRgb>(shown->pixels[y * shown->width + x]));
    }
    // The top-left corner is the pointer's position minus the hotspot. For example, a pointer at
    // (100,50) with hotspot (7,7) gives (93,43).
    if (topLeft)
        *topLeft = QPoint(shown->x - shown->xhot, shown->y - shown->yhot);
    XFree(shown);
    return image;
}

void XDisplay::splitIntoMonitors(int count)
{
    XRRScreenResources *resources = XRRGetScreenResources(display, root);
    // The screen's width is split evenly and the remainder columns are dropped. For example, 2
    // monitors on 641×480 gives two 320-wide monitors at x 0 and 320.
    const int width = DisplayWidth(display, DefaultScreen(display)) / count;
    const int height = DisplayHeight(display, DefaultScreen(display));
    for (int i = 0; i < count; ++i) {
        // The first takes over the screen's one output, so that its monitor gives way.
        XRRMonitorInfo *monitor = XRRAllocateMonitor(display, i == 0 ? 1 : 0);
        monitor->name = XInternAtom(display, ("PART" + std::to_string(i)).c_str(), False);
        monitor->x = i * width;
        monitor->width = width;
        monitor->height = height;
        // 96 dots an inch is 254/960 mm a pixel: 320 pixels give 84 mm, truncated from 84.67.
        monitor->mwidth = width * 254 / 960; // 96 dots an inch
        monitor->mheight = height * 254 / 960;
        if (i == 0)
            monitor->outputs[0] = resources->outputs[0];
        XRRSetMonitor(display, root, monitor);
        XRRFreeMonitors(monitor);
    }
    XRRFreeScreenResources(resources);
    XSync(display, False);
}

unsigned long XDisplay::cursorSerial()
{
    // The serial changes when the cursor picture changes, so a test can compare values taken
    // before and after an action.
    XFixesCursorImage *shown = XFixesGetCursorImage(display);
    if (!shown)
        throw std::runtime_error("the X server shows no pointer picture");
    const unsigned long serial = shown->cursor_serial;
    XFree(shown);
    return serial;
}

// Looks only at direct children of the root that are viewable, and compares WM_NAME alone; the
// first match wins, and 0 means none was found.
unsigned long XDisplay::windowNamed(const char *title)
{
    Window rootReturn, parent, *children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    XQueryTree(display, root, &rootReturn, &parent, &children, &count);
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char *name = nullptr;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && XFetchName(display, children[i], &name) &&
            std::string(name) == title)
            found = children[i];
        if (name)
            XFree(name);
    }
    if (children)
        XFree(children);
    return found;
}

void XDisplay::giveFocus(unsigned long window)
{
    // With RevertToParent, the focus goes to the window's parent if the window later becomes
    // unviewable.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

// Sends the client message a window manager sends for the close button. The client decides what to
// do with it, so a caller waits with waitUntilGone.
void XDisplay::askToClose(unsigned long window)
{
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
    // Gives the position of the window's own inside (0,0) in root coordinates, with any frame left
    // out.
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    return {x, y};
}

QRect XDisplay::frameOf(unsigned long window)
{
    // Climbs from the window to its ancestor that is a child of the root. That ancestor is the
    // frame where a window manager has reparented the window, and the window itself where none
    // has. A failed query gives an empty rectangle.
    Window outer = window;
    for (;;) {
        Window rootReturn, parent, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, outer, &rootReturn, &parent, &children, &count))
            return {};
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        outer = parent;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, outer, &attributes))
        return {};
    // The attributes' x and y give the outer corner of the border, so the border counts twice in
    // the size: 200×100 with border 1 gives 202×102.
    const int border = attributes.border_width;
    return {attributes.x, attributes.y, attributes.width + 2 * border,
            attributes.height + 2 * border};
}

std::string XDisplay::titleOf(unsigned long window)
{
    // _NET_WM_NAME is tried first, then WM_NAME. Up to 256 longs (1024 bytes) are read; data that
    // is not 8-bit, or is empty, falls through to the next name, and an empty string means neither
    // held a title.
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

std::optional<TopLevel> XDisplay::waitForWindow(const std::string &title,
                                                Clock::time_point deadline)
{
    // A window can be mapped and destroyed before the queries below reach it; the errors this
    // causes are swallowed, and such a window is skipped.
    const ErrorsIgnored vanishedWindows(display);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // Events of every other kind are read and dropped here, so they are gone for later
            // calls.
            if (event.type != MapNotify || titleOf(event.xmap.window) != title)
                continue;
            TopLevel found{event.xmap.window, {}, 0, 0};
            XWindowAttributes attributes;
            int x = 0, y = 0;
            Window child;
            if (!XGetWindowAttributes(display, found.id, &attributes) ||
                !XTranslateCoordinates(display, found.id, root, 0, 0, &x, &y, &child))
                continue;
            found.origin = {x, y};
            // Width and height are the inside size, without the border or any frame.
            found.width = attributes.width;
            found.height = attributes.height;
            return found;
        }
        waitForEvents(display, deadline);
    }
    return std::nullopt;
}

// A linear scan of the root's children. If the tree query fails, the window counts as not
// top-level.
bool XDisplay::isTopLevel(unsigned long window)
{
    Window rootReturn, parent, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            found = found || children[i] == window;
        XFree(children);
    }
    return found;
}

bool XDisplay::waitUntilGone(const TopLevel &window, Clock::time_point deadline)
{
    while (isTopLevel(window.id)) {
        if (Clock::now() >= deadline)
            return false;
        // Wakes at least every 10 ms to query the tree again. Draining the queue keeps the next
        // poll from returning at once, but it also drops MapNotify events that a later
        // waitForWindow would have needed.
        waitForEvents(display, std::min(deadline, Clock::now() + std::chrono::milliseconds(10)));
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    return true;
}

unsigned long XDisplay::showPatch(QRect area, QColor colour)
{
    // The display is 24-bit true colour, red highest.
    XSetWindowAttributes attributes{};
    // Under the 24-bit assumption, 0xRRGGBB is used directly as the pixel value, so
    // QColor(255,0,0) becomes 0xFF0000.
    attributes.background_pixel = colour.rgb() & 0xFFFFFF;
    // Override-redirect keeps any window manager from framing or moving the patch, so it covers
    // exactly the given area, raised above the other windows. The id it returns is for
    // removePatch.
    attributes.override_redirect = True;
    const Window patch = XCreateWindow(
        display, root, area.x(), area.y(), area.width(), area.height(), 0, CopyFromParent,
        InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    XMapRaised(display, patch);
    XSync(display, False);
    return patch;
}

void XDisplay::removePatch(unsigned long patch)
{
    XDestroyWindow(display, patch);
    XSync(display, False);
}

unsigned long XDisplay::clipboardOwner()
{
    // Returns None (0) while nobody owns the clipboard.
    return XGetSelectionOwner(display, clipboard);
}

std::pair<unsigned long, unsigned long> XDisplay::takeClipboard()
{
    const Window owner = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, owner, PropertyChangeMask);
    // A server time, from a change to a property of the window's own.
    const Atom mark = XInternAtom(display, "TESTKIT_TIME", False);
    // Appending zero bytes changes nothing, yet still produces a PropertyNotify carrying the
    // server's time. XWindowEvent blocks until that event arrives. The window and the time are
    // returned to the caller, and the window is not destroyed here.
    XChangeProperty(display, owner, mark, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent changed;
    XWindowEvent(display, owner, PropertyChangeMask, &changed);
    XSetSelectionOwner(display, clipboard, owner, changed.xproperty.time);
    XSync(display, False);
    return {owner, changed.xproperty.time};
}
