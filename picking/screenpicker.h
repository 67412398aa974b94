#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class PortalColourPicker;
class QWidget;
class X11ScreenReader;

// Takes a colour from anywhere on the screen, for its owner window: chooses the way to pick
// and passes on what it tells.
//
// Where the program may read the screen (X11), X11ScreenReader picks: hovered follows the
// pixel under the pointer until a click or a key takes it or cancels. Where it may not
// (Wayland), the desktop's portal picks and only the outcome comes back. Elsewhere (no X
// server, no Wayland) nothing can pick: start() fails, with failed sent on the next turn of
// the event loop like every other outcome.
//
// Nothing is grabbed, read or asked until start(), so creating one costs nothing.
class ScreenPicker : public QObject
{
    Q_OBJECT
public:
    enum class Way
    {
        Automatic,  // ReadScreen, or AskPortal in a Wayland session
        ReadScreen, // this program reads the pixel under the pointer
        AskPortal,  // the desktop's portal on the session bus picks
    };

    explicit ScreenPicker(QWidget *owner, Way way = Way::Automatic);
    ~ScreenPicker() override;

    // Begins picking and returns at once; each pick ends in one of picked, cancelled or
    // failed, never during this call. Does nothing while picking.
    void start();
    bool isPicking() const;

    // The way Automatic stands for on this platform ("xcb", "wayland", ...), in a session whose
    // WAYLAND_DISPLAY is waylandDisplay: an X11 program in a Wayland session would see only
    // the windows of other X11 programs, so there it asks too. The other platforms have no
    // screen to read, nor a desktop to ask: ReadScreen, which then fails.
    static Way automaticWay(const QString &platformName, const QString &waylandDisplay);

signals:
    // The pixel under the pointer while picking, when it changes (not from the portal).
    void hovered(const QColor &colour);
    void picked(const QColor &colour);
    void cancelled();
    // No colour could be picked; why, in a sentence of its own, for a tool tip or a terminal.
    void failed(const QString &message);

private:
    void readScreen();
    void askPortal();
    QString parentWindowName() const;

    QWidget *owner;
    Way way;
    // Each made on its first use.
    X11ScreenReader *reader = nullptr;
    PortalColourPicker *portal = nullptr;
};
