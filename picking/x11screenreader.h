#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <memory>

class Loupe;
class QWidget;

// Picks a colour by reading the screen from the X server. Picking grabs the mouse and the
// keyboard: the pointer is a cross everywhere, hovered follows the pixel under it and a loupe
// beside it shows the pixels around it, a left click takes that pixel, Escape or a right
// click cancels; the arrow keys move the pointer a screen pixel (ten with Shift), the wheel
// changes the loupe's magnification, and Return, Enter or Space take the pixel under it.
//
// The screen is read only when the pointer moves or the magnification changes, and only the
// few pixels the loupe shows.
class X11ScreenReader : public QObject
{
    Q_OBJECT
public:
    explicit X11ScreenReader(QObject *parent = nullptr);
    ~X11ScreenReader() override;

    // Grabs and returns at once; each pick ends in one of picked, cancelled or failed, never
    // during this call: off X11, or while another program holds the mouse or keyboard, failed
    // comes on the next turn of the event loop. Does nothing while picking.
    void start();
    bool isPicking() const { return reading; }

signals:
    void hovered(const QColor &colour);
    void picked(const QColor &colour);
    void cancelled();
    void failed(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool grab();
    void stopReading();
    void failSoon(const QString &message);
    void hover();
    void take();
    void cancel();
    void handleKey(int key, Qt::KeyboardModifiers modifiers);
    void zoom(int wheelAngle);

    // A window off every screen that holds the grabs while reading; it shows the cross.
    std::unique_ptr<QWidget> grabber;
    bool reading = false;
    Qt::MouseButtons pressedWhileReading;
    QColor lastHovered;
    std::unique_ptr<Loupe> loupe;
    // A wheel's turn less than one notch, kept until it adds up to one.
    int wheelAngleLeft = 0;
};
