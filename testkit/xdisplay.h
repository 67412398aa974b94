#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

using Clock = std::chrono::steady_clock;

// A top-level window as the X server sees it.
struct TopLevel
{
    unsigned long id = 0;
    QPoint origin;
    int width = 0;
    int height = 0;
};

// A connection of its own to the X display, apart from any toolkit's, as another program on
// the desktop has one: real input through XTEST, the screen's pixels, and what the server
// tells any program about windows, grabs, the pointer and the clipboard. Input has reached
// the server when a call returns. Points are in the screen's own pixels.
class XDisplay
{
public:
    XDisplay(); // opens $DISPLAY; throws when it cannot, or when XTEST or XFIXES is missing
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    void movePointer(QPoint to);
    QPoint pointer();
    void click(int button); // 1 left, 2 middle, 3 right
    void press(int button);
    void release(int button);
    // Presses and releases a key ("Escape", "Return", "Right", "v"), while holding a modifier
    // key if one is named ("Control_L", "Alt_L").
    void pressKey(const char *keySymbol, const char *modifier = nullptr);
    // A key that goes down and stays down until released, as a user's finger holds it.
    void holdKey(const char *keySymbol);
    void releaseKey(const char *keySymbol);

    // Whether some program holds a grab, so that this one cannot take it.
    bool pointerGrabbed();
    bool keyboardGrabbed();
    // Holds the keyboard as another program might (a menu, a screen lock), until let go.
    void holdKeyboard();
    void letGoOfKeyboard();

    // A pixel of the screen as the server holds it (the pointer is not drawn in).
    QColor pixel(QPoint at);
    // The pointer's picture as the server shows it, and where its hot spot is drawn from.
    QImage cursor(QPoint *topLeft = nullptr);
    // Divides the screen into monitors of equal width side by side, as a desktop of that
    // many screens shows to programs started after.
    void splitIntoMonitors(int count);

    // Changes whenever the pointer's picture changes, as when a program grabs the pointer
    // with a picture of its own.
    unsigned long cursorSerial();
    // A top-level window on the screen with this title, shown; 0 when there is none.
    unsigned long windowNamed(const char *title);
    // Gives a window the keyboard, or asks it to close, as a window manager does.
    void giveFocus(unsigned long window);
    void askToClose(unsigned long window);
    // Where a window's top-left corner is on the screen.
    QPoint originOf(unsigned long window);
    // The outer rectangle of the top-level window that holds this one, as the server has it
    // now: the frame the window manager put it in, or the window itself when it has none.
    QRect frameOf(unsigned long window);
    // Waits, without polling, for a top-level window with this title to be mapped after this
    // connection was opened.
    std::optional<TopLevel> waitForWindow(const std::string &title, Clock::time_point deadline);
    // Waits until the window has gone from the screen, so that it cannot be mistaken for
    // the next one.
    bool waitUntilGone(const TopLevel &window, Clock::time_point deadline);
    // A plain patch of colour on top of everything, as another program's window; and gone.
    unsigned long showPatch(QRect area, QColor colour);
    void removePatch(unsigned long patch);
    // The window of the program that holds the clipboard, or 0.
    unsigned long clipboardOwner();
    // Takes the clipboard as a program does after a copy, with a window of its own that
    // answers nothing; returns that window and the server time it took the clipboard at.
    std::pair<unsigned long, unsigned long> takeClipboard();

private:
    void fakeKey(const char *keySymbol, bool down);
    std::string titleOf(unsigned long window);
    bool isTopLevel(unsigned long window);

    struct _XDisplay *display;
    unsigned long root;
    unsigned long clipboard;
};
