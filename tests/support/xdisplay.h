#pragma once

#include <QImage>
#include <QPoint>

// The test's own connection to the X display, apart from the toolkit's: real input through
// XTEST, and what the server tells any other program about grabs and the pointer.
// Points are in the screen's own pixels.
class XDisplay
{
public:
    XDisplay(); // opens $DISPLAY; ends the test when it cannot, or when XTEST is missing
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

    // Whether some program holds a grab, so that this one cannot take it.
    bool pointerGrabbed();
    bool keyboardGrabbed();
    // Holds the keyboard as another program might (a menu, a screen lock), until let go.
    void holdKeyboard();
    void letGoOfKeyboard();

    // The pointer's picture as the server shows it, and where its hot spot is drawn from.
    QImage cursor(QPoint *topLeft = nullptr);
    // Divides the screen into monitors of equal width side by side, as a desktop of that
    // many screens shows to programs started after.
    void splitIntoMonitors(int count);
    // A top-level window on the screen with this title, shown; 0 when there is none.
    unsigned long windowNamed(const char *title);
    // Gives a window the keyboard, or asks it to close, as a window manager does.
    void giveFocus(unsigned long window);
    void askToClose(unsigned long window);
    // Where a window's top-left corner is on the screen.
    QPoint originOf(unsigned long window);

private:
    struct _XDisplay *display;
    unsigned long root;
};
