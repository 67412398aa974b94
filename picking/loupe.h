#pragma once

#include <QImage>
#include <QWidget>

struct DeviceScreen;

// A small window beside the pointer that shows the screen's pixels around the hot spot as
// squares, the centre one outlined, with the centre's code below them. It is drawn in the
// screen's own (device) pixels, so that a scaled screen does not magnify it twice, and it
// never covers the pixels it shows, so that it never shows itself.
class Loupe : public QWidget
{
public:
    // The squares fill this many device pixels each way, whatever the magnification.
    static constexpr int side = 120;
    // Device pixels per screen pixel, changed in steps by the wheel.
    static constexpr int leastMagnification = 4;
    static constexpr int mostMagnification = 16;
    static constexpr int magnificationStep = 2;
    // From the hot spot to the loupe's nearest edge, each way, in device pixels: past the
    // widest area shown (half of 31 pixels at the least magnification).
    static constexpr int distance = 24;

    Loupe();

    int magnification() const { return devicePixelsPerPixel; }
    // Changes the magnification by this many steps, up or down, within its bounds.
    void zoom(int steps);
    // The screen pixels shown across and down: an odd count, so that one is the centre,
    // and the fewest that fill the squares' side (those at the edges partly shown).
    int pixelsAcross() const;
    // The area shown around a hot spot, in device pixels.
    QRect areaAround(QPoint hotSpot) const;

    // Moves beside `hotSpot` on `screen` (see placeFor), first, so that the pixels around the
    // hot spot are read without the loupe over them.
    void moveBeside(QPoint hotSpot, const DeviceScreen &screen);
    // Where the loupe was last moved to, in device pixels.
    QRect placed() const { return place; }
    // Shows `pixels`, the area around the hot spot (transparent where it leaves the screen).
    void showPixels(const QImage &pixels);
    // The place the loupe takes: below and to the right of the hot spot, on its other side
    // each way where that would leave the screen. All in device pixels.
    static QRect placeFor(QPoint hotSpot, QSize size, const QRect &screen);
    // The loupe's size in device pixels on a screen of this ratio.
    QSize deviceSize(qreal ratio) const;
    // The centre pixel's code, "#RRGGBB".
    QString code() const { return centreCode; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage magnified() const;
    int bandHeight() const;

    int devicePixelsPerPixel = 8;
    QImage pixels;
    QRect place;
    QString centreCode;
};
