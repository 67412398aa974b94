#pragma once

#include <chrono>
#include <optional>
#include <string>

using Clock = std::chrono::steady_clock;

struct Point
{
    int x = 0;
    int y = 0;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb &) const = default;
};

// A top-level window as the X server sees it.
struct TopLevel
{
    unsigned long id = 0;
    Point origin;
    int width = 0;
    int height = 0;
};

// The X display the benchmarks run on, seen from outside the program: what is on screen,
// and real pointer input through the XTEST extension.
class XScreen
{
public:
    XScreen(); // opens $DISPLAY; throws when it cannot, or when XTEST is missing
    ~XScreen();
    XScreen(const XScreen &) = delete;
    XScreen &operator=(const XScreen &) = delete;

    // Waits, without polling, for a top-level window with this title to be mapped.
    std::optional<TopLevel> waitForWindow(const std::string &title, Clock::time_point deadline);
    // Waits until the window has gone from the screen, so that it cannot be mistaken for
    // the next one.
    bool waitUntilGone(const TopLevel &window, Clock::time_point deadline);

    Rgb pixel(Point at);
    void movePointer(Point to);
    void pressButton();
    void releaseButton();
    // Keys by their X names ("Control_L", "v"), to the window the X server sends them to.
    void pressKey(const char *name);
    void releaseKey(const char *name);

    // Changes whenever the pointer's picture changes, as when a program grabs the pointer
    // with a picture of its own.
    unsigned long cursorSerial();

    // The window of the program that holds the clipboard, or 0.
    unsigned long clipboardOwner();

private:
    std::string titleOf(unsigned long window);
    bool exists(unsigned long window);

    void fakeKey(const char *name, bool press);

    struct _XDisplay *display;
    unsigned long root;
    unsigned long clipboard;
};
