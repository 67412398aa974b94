// Draws the loupe over a pattern into a PNG file, as the README shows it, read back from the
// X server as a user sees the screen (the pointer itself is not in the picture).
// Usage: tintory_loupeshot FILE   on an X display (QT_SCALE_FACTOR=2 for the scaled picture)

#include "devicepixels.h"
#include "loupe.h"
#include "screenpicker.h"
#include "x11pixel.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// Bands of colour with stripes and lines one screen pixel wide, at whatever scale.
class Pattern : public QWidget
{
public:
    Pattern() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage pattern((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
        for (int x = 0; x < pattern.width(); ++x) {
            const QColor hue = QColor::fromHsv(x * 359 / pattern.width(), 200, 230);
            for (int y = 0; y < pattern.height(); ++y) {
                const bool stripes = y > pattern.height() / 2;
                pattern.setPixelColor(x, y, stripes && x % 2 ? QColor(20, 20, 60) : hue);
            }
        }
        QPainter painter(&pattern);
        painter.fillRect(pattern.width() / 3, 0, 1, pattern.height(), Qt::white);
        painter.fillRect(0, pattern.height() / 3, pattern.width(), 1, Qt::black);
        painter.end();
        pattern.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, pattern);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QApplication::arguments().size() != 2) {
        std::fputs("usage: tintory_loupeshot FILE\n", stderr);
        return 2;
    }
    const QString file = QApplication::arguments().at(1);
    Pattern pattern;
    pattern.setGeometry(20, 20, 160, 100);
    pattern.show();
    ScreenPicker picker(&pattern, ScreenPicker::Way::ReadScreen);
    QScreen *screen = pattern.screen();
    int status = 1;
    QTimer::singleShot(300, [&] {
        QCursor::setPos(screen, pattern.geometry().topLeft() + QPoint(pattern.width() / 3 - 3, 36));
        picker.start();
    });
    QTimer::singleShot(900, [&] {
        const auto pointer = x11Pointer();
        const QRect area(deviceGeometry(screen).topLeft() + QPoint(10, 10),
                         QSize(220, 220) * screen->devicePixelRatio());
        const QImage shot =
            pointer ? x11ReadArea(pointer->root, area, deviceGeometry(screen)) : QImage();
        if (!shot.isNull() && shot.save(file))
            status = 0;
        else
            std::fprintf(stderr, "tintory_loupeshot: cannot write %s\n", qPrintable(file));
        app.quit();
    });
    app.exec();
    return status;
}
