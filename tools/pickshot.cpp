// Draws a pick in progress into a PNG file, as the README shows it: the window picking from
// the screen, its swatch showing the colour under the pointer over another window, and the
// pointer drawn in where it is (the server leaves it out of a picture of the screen). Runs
// on an X display without a window manager, which scripts/pickshot starts.
// Usage: tintory_pickshot FILE

#include "frmtintory.h"
#include "xdisplay.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <cstdio>
#include <functional>

namespace {

const QColor hovered(58, 123, 200);

// Another program's window under the pointer: a plain panel with a frame.
class OtherWindow : public QWidget
{
public:
    OtherWindow() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), hovered);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
};

// Runs events until the condition holds; false when it still does not after a few seconds.
bool waitFor(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

void pick(frmTintory &window)
{
    for (QAction *action : window.actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P))
            action->trigger();
    }
}

int fail(const char *what)
{
    std::fprintf(stderr, "tintory_pickshot: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1) {
        std::fputs("usage: tintory_pickshot FILE\n", stderr);
        return 2;
    }
    XDisplay x;
    // Without a window manager each window shows where it is put.
    frmTintory window;
    window.move(20, 20);
    window.show();
    OtherWindow other;
    other.setGeometry(430, 60, 180, 200);
    other.show();
    const QPoint otherCentre = other.geometry().center();
    if (!waitFor([&] { return x.pixel(otherCentre) == hovered; }))
        return fail("the other window was not shown");

    pick(window);
    x.movePointer(otherCentre);
    auto *swatch = window.findChild<QLineEdit *>(QStringLiteral("txtWindow"));
    const QPoint swatchCentre = swatch->mapToGlobal(swatch->rect().center());
    if (!waitFor([&] { return x.pixel(swatchCentre) == hovered; }))
        return fail("the swatch did not follow the pointer");

    QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QPoint pointerAt;
    const QImage pointer = x.cursor(&pointerAt);
    QPainter(&screen).drawImage(pointerAt, pointer);
    if (!screen.save(arguments.first()))
        return fail(qPrintable(QStringLiteral("cannot write ") + arguments.first()));
    x.pressKey("Escape");
    return 0;
}
