#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <memory>

class PortalColourPicker;
class QWidget;

// Takes a colour from anywhere on the screen, for its owner window.
//
// Where the program may read the screen (X11), picking grabs the mouse and the keyboard: the
// pointer is a cross everywhere, hovered follows the pixel under it, a left click takes that
// pixel, Escape or a right click cancels; the arrow keys move the pointer a screen pixel and
// Return, Enter or Space take the pixel under it. Where it may not (Wayland), the desktop's
// portal picks and only the outcome comes back. Elsewhere (no X server, no Wayland) picking
// fails at once.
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
    // screen to read, nor a desktop to ask: ReadScreen, which fails at once.
    static Way automaticWay(const QString &platformName, const QString &waylandDisplay);

signals:
    // The pixel under the pointer while picking, when it changes (not from the portal).
    void hovered(const QColor &colour);
    void picked(const QColor &colour);
    void cancelled();
    // No colour could be picked; a short text for a tool tip.
    void failed(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startReading();
    bool grab();
    void stopReading();
    void hover();
    void take();
    void cancel();
    void handleKey(int key);
    void askPortal();
    QString parentWindowName() const;

    QWidget *owner;
    Way way;
    // A window off every screen that holds the grabs while reading; it shows the cross.
    std::unique_ptr<QWidget> grabber;
    bool reading = false;
    Qt::MouseButtons pressedWhileReading;
    QColor lastHovered;
    PortalColourPicker *portal = nullptr;
};
