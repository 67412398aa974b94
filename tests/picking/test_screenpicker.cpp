// Picking from the screen on a private X display of two screens side by side, driven by real
// X input from outside the program, as a user's mouse and keyboard drive it.

#include "childserver.h"
#include "devicepixels.h"
#include "loupe.h"
#include "screenpicker.h"
#include "xdisplay.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

const QColor evenColumns(30, 144, 255);
const QColor oddColumns(255, 69, 0);
const QColor otherScreen(46, 139, 87);
const QColor bareDesktop(255, 255, 255); // the X server's root, started with -wr
// The loupe's pattern: a line one screen pixel wide beside a block that starts one row below
// the line's pixel under the pointer, on a plain ground.
const QColor patternGround(240, 230, 140);
const QColor patternLine(0, 0, 128);
const QColor patternBlock(255, 215, 0);
const QPoint patternHotSpot(30, 20); // in the screen's pixels, from the window's corner
// Each of the two screens side by side: a size that no scale of 1.25, 1.5 or 1.75 divides.
const QSize monitorSize(652, 472);

// A window striped one screen pixel wide, at whatever scale, so that a pick one pixel off
// shows; or, with one colour, a plain window.
class Target : public QWidget
{
public:
    Target(QColor even, QColor odd) : even(even), odd(odd)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage stripes((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
        for (int x = 0; x < stripes.width(); ++x) {
            for (int y = 0; y < stripes.height(); ++y)
                stripes.setPixelColor(x, y, x % 2 ? odd : even);
        }
        stripes.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, stripes);
    }

private:
    QColor even, odd;
};

// A line one screen pixel wide at patternHotSpot's column and a block to its right from the
// hot spot's row down, at whatever scale.
class Pattern : public QWidget
{
public:
    Pattern() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage pattern((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
        pattern.fill(patternGround);
        QPainter painter(&pattern);
        painter.fillRect(patternHotSpot.x(), 0, 1, pattern.height(), patternLine);
        painter.fillRect(patternHotSpot.x() + 1, patternHotSpot.y(), 10, pattern.height(),
                         patternBlock);
        painter.end();
        pattern.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, pattern);
    }
};

Loupe *shownLoupe()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *loupe = dynamic_cast<Loupe *>(window); loupe && loupe->isVisible())
            return loupe;
    }
    return nullptr;
}

// The loupe as drawn, in the screen's own pixels.
QImage drawn(Loupe *loupe)
{
    QImage image = loupe->grab().toImage();
    image.setDevicePixelRatio(1);
    return image;
}

// A pixel inside the square of the screen pixel `offset` from the centre, away from the
// grid lines and the centre's outline.
QPoint insideSquare(QPoint offset, int magnification)
{
    const auto along = [magnification](int steps) {
        const int middle = Loupe::side / 2 + steps * magnification;
        return steps < 0   ? middle - magnification / 2 + 1
               : steps > 0 ? middle + magnification / 2 - 1
                           : middle;
    };
    return {along(offset.x()), along(offset.y())};
}

// The signals of one picker, the last hovered colour ready to compare.
struct Outcome
{
    explicit Outcome(ScreenPicker &picker)
        : hovered(&picker, &ScreenPicker::hovered), picked(&picker, &ScreenPicker::picked),
          cancelled(&picker, &ScreenPicker::cancelled), failed(&picker, &ScreenPicker::failed)
    {
    }
    QColor lastHovered() const
    {
        return hovered.isEmpty() ? QColor() : hovered.last().at(0).value<QColor>();
    }
    QColor pickedColour() const
    {
        return picked.isEmpty() ? QColor() : picked.last().at(0).value<QColor>();
    }
    QSignalSpy hovered, picked, cancelled, failed;
};

// Counts the mouse presses that reach this program, whichever of its windows they go to.
struct PressesSeen : QObject
{
    PressesSeen() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::MouseButtonPress;
        return false;
    }
    int count = 0;
};

} // namespace

class TestScreenPicker : public QObject
{
    Q_OBJECT
public:
    explicit TestScreenPicker(XDisplay &x) : x(x) {}

private slots:
    void initTestCase();
    void takesThePixelUnderThePointer_data();
    void takesThePixelUnderThePointer();
    void endsWithoutAColour_data();
    void endsWithoutAColour();
    void keysMoveThePointerAndTake();
    void theWindowsShortcutsWaitWhilePicking();
    void failsWhileAnotherProgramHoldsTheKeyboard();
    void loupeShowsThePixelsAroundThePointer_data();
    void loupeShowsThePixelsAroundThePointer();
    void loupeStaysOnTheScreenBesideThePointer_data();
    void loupeStaysOnTheScreenBesideThePointer();
    void loupeShowsTheScreensEdges_data();
    void loupeShowsTheScreensEdges();
    void loupeNeverShowsItself();
    void loupeTellsScreenReadersTheCode();

private:
    QPoint onScreen(QWidget *window, QPoint pixel) { return x.originOf(window->winId()) + pixel; }
    QPoint place(const QString &name);
    void placeWindow(QWidget *window, QScreen *screen, QRect geometry);
    void waitUntilReleased();

    XDisplay &x;
    QWidget owner;
    Target stripes{evenColumns, oddColumns};
    Target plain{otherScreen, otherScreen};
    Pattern patterns[2];
    QImage arrow, cross;
};

void TestScreenPicker::placeWindow(QWidget *window, QScreen *screen, QRect geometry)
{
    window->setGeometry(geometry.translated(screen->geometry().topLeft()));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestScreenPicker::initTestCase()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    // Each window fits a 326 by 236 screen, the size of these screens at a scale of 2.
    owner.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    owner.setAutoFillBackground(true);
    placeWindow(&owner, screens[0], {10, 10, 100, 50});
    placeWindow(&stripes, screens[0], {20, 120, 100, 60});
    placeWindow(&plain, screens[1], {20, 120, 100, 60});
    placeWindow(&patterns[0], screens[0], {150, 120, 100, 60});
    placeWindow(&patterns[1], screens[1], {150, 120, 100, 60});

    // The pointer's pictures, over a window, as it is and as a cross.
    x.movePointer(onScreen(&stripes, {40, 30}));
    QTRY_VERIFY(!(arrow = x.cursor()).isNull());
    stripes.setCursor(Qt::CrossCursor);
    QTRY_VERIFY((cross = x.cursor()) != arrow);
    stripes.unsetCursor();
    QTRY_COMPARE(x.cursor(), arrow);
}

// A place, as a point in the screen's pixels.
QPoint TestScreenPicker::place(const QString &name)
{
    if (name == QLatin1String("even column"))
        return onScreen(&stripes, {40, 30});
    if (name == QLatin1String("odd column"))
        return onScreen(&stripes, {41, 30});
    if (name == QLatin1String("other screen"))
        return onScreen(&plain, {50, 30});
    return {600, 450}; // on the first screen, where no window is
}

void TestScreenPicker::waitUntilReleased()
{
    QTRY_VERIFY(!x.pointerGrabbed());
    QVERIFY(!x.keyboardGrabbed());
}

void TestScreenPicker::takesThePixelUnderThePointer_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("a pixel of a window") << "even column" << evenColumns;
    QTest::newRow("the pixel beside it") << "odd column" << oddColumns;
    QTest::newRow("a window on the other screen") << "other screen" << otherScreen;
    QTest::newRow("the bare desktop") << "desktop" << bareDesktop;
}

void TestScreenPicker::takesThePixelUnderThePointer()
{
    QFETCH(QString, where);
    QFETCH(QColor, colour);
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    picker.start();
    picker.start(); // a second start while picking changes nothing
    QVERIFY(picker.isPicking());
    QVERIFY(x.pointerGrabbed());
    QVERIFY(x.keyboardGrabbed());

    x.movePointer(place(where));
    QTRY_COMPARE(outcome.lastHovered(), colour);
    x.click(1);
    QTRY_COMPARE(outcome.picked.size(), 1);
    QCOMPARE(outcome.pickedColour(), colour);
    QVERIFY(!picker.isPicking());
    waitUntilReleased();
    QVERIFY(x.cursor() != cross);
    QCOMPARE(outcome.cancelled.size() + outcome.failed.size(), 0);
}

void TestScreenPicker::endsWithoutAColour_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("a right click") << false;
}

void TestScreenPicker::endsWithoutAColour()
{
    QFETCH(bool, byEscape);
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    x.movePointer(place("even column"));
    QTRY_COMPARE(x.cursor(), arrow);
    picker.start();
    // The cross shows over every window, the program's own or not.
    QTRY_COMPARE(x.cursor(), cross);
    QTRY_COMPARE(outcome.lastHovered(), evenColumns);
    x.movePointer(onScreen(&owner, {50, 25}));
    QCOMPARE(x.cursor(), cross);
    x.movePointer(place("even column"));

    if (byEscape) {
        x.pressKey("Escape");
    } else {
        // A slow click: the program sees the press before the button comes up.
        PressesSeen seen;
        x.press(3);
        QTRY_VERIFY(seen.count > 0);
        x.release(3);
    }
    QTRY_COMPARE(outcome.cancelled.size(), 1);
    QVERIFY(!picker.isPicking());
    waitUntilReleased();
    QTRY_COMPARE(x.cursor(), arrow);
    QCOMPARE(outcome.picked.size() + outcome.failed.size(), 0);
}

void TestScreenPicker::keysMoveThePointerAndTake()
{
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    const QPoint start = place("even column");
    x.movePointer(start);
    picker.start();
    QTRY_COMPARE(outcome.lastHovered(), evenColumns);

    // An arrow moves the pointer by one pixel of the screen, whatever the scale; with Shift,
    // by ten.
    x.pressKey("Right");
    QTRY_COMPARE(x.pointer(), start + QPoint(1, 0));
    QTRY_COMPARE(outcome.lastHovered(), oddColumns);
    x.pressKey("Left", "Shift_L");
    QTRY_COMPARE(x.pointer(), start + QPoint(-9, 0));
    x.pressKey("Down", "Shift_L");
    QTRY_COMPARE(x.pointer(), start + QPoint(-9, 10));
    x.pressKey("Return");
    QTRY_COMPARE(outcome.picked.size(), 1);
    QCOMPARE(outcome.pickedColour(), oddColumns);
    waitUntilReleased();
}

void TestScreenPicker::theWindowsShortcutsWaitWhilePicking()
{
    // The window has its own uses for these keys; while picking they are the picker's.
    QApplication::setActiveWindow(&owner);
    owner.setFocus();
    int fired = 0;
    for (const char *keys : {"Ctrl+V", "Escape", "Alt+X"}) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1String(keys)), &owner);
        connect(shortcut, &QShortcut::activated, [&fired] { ++fired; });
    }
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    picker.start();
    QTRY_VERIFY(!outcome.hovered.isEmpty());
    x.pressKey("v", "Control_L");
    x.pressKey("x", "Alt_L");
    x.pressKey("Escape");
    QTRY_COMPARE(outcome.cancelled.size(), 1);
    QCOMPARE(fired, 0);
    // Once picking has ended, they work as before.
    x.pressKey("v", "Control_L");
    x.pressKey("x", "Alt_L");
    x.pressKey("Escape");
    QTRY_COMPARE(fired, 3);
    qDeleteAll(owner.findChildren<QShortcut *>());
}

void TestScreenPicker::failsWhileAnotherProgramHoldsTheKeyboard()
{
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    // The toolkit reports the pointer as taken even when another program holds it, so only
    // a held keyboard can show here.
    x.holdKeyboard();
    picker.start();
    QCOMPARE(outcome.failed.size(), 0); // not during start
    QTRY_COMPARE(outcome.failed.size(), 1);
    QCOMPARE(outcome.failed.last().at(0).toString(),
             QLatin1String("Another program holds the mouse or keyboard."));
    QVERIFY(!picker.isPicking());
    QVERIFY(!x.pointerGrabbed());
    x.letGoOfKeyboard();

    // Once the other program lets go, picking works again.
    picker.start();
    QVERIFY(picker.isPicking());
    x.pressKey("Escape");
    QTRY_COMPARE(outcome.cancelled.size(), 1);
    waitUntilReleased();
}

void TestScreenPicker::loupeShowsThePixelsAroundThePointer_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("wheelNotches"); // away from the user
    QTest::addColumn<int>("magnification");
    QTest::newRow("first screen, 8 to a pixel at first") << 0 << 0 << 8;
    QTest::newRow("second screen") << 1 << 0 << 8;
    QTest::newRow("wheel back to 4") << 0 << -2 << 4;
    QTest::newRow("wheel on to 16") << 1 << 4 << 16;
    QTest::newRow("no more than 16") << 0 << 9 << 16;
    QTest::newRow("no less than 4") << 1 << -9 << 4;
}

void TestScreenPicker::loupeShowsThePixelsAroundThePointer()
{
    QFETCH(int, screen);
    QFETCH(int, wheelNotches);
    QFETCH(int, magnification);
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    x.movePointer(onScreen(&patterns[screen], patternHotSpot));
    picker.start();
    QTRY_COMPARE(outcome.lastHovered(), patternLine);
    Loupe *loupe = nullptr;
    QTRY_VERIFY((loupe = shownLoupe()));
    for (int notch = 0; notch < std::abs(wheelNotches); ++notch)
        x.click(wheelNotches > 0 ? 4 : 5);
    QTRY_COMPARE(loupe->magnification(), magnification);
    QCOMPARE(loupe->pixelsAcross() % 2, 1);
    QVERIFY(loupe->pixelsAcross() * magnification >= Loupe::side);
    QCOMPARE(loupe->code(), QStringLiteral("#000080"));

    // Squares of `magnification` screen pixels at any scale; the block starts one square to
    // the right and one down from the line's.
    QImage image;
    QTRY_COMPARE((image = drawn(loupe)).pixelColor(insideSquare({1, 0}, magnification)),
                 patternBlock);
    QCOMPARE(image.width(), Loupe::side);
    const QList<std::pair<QPoint, QColor>> squares{
        {{0, 0}, patternLine},    {{0, -1}, patternLine},   {{0, 2}, patternLine},
        {{-1, 0}, patternGround}, {{1, -1}, patternGround}, {{2, 1}, patternBlock},
    };
    for (const auto &[offset, colour] : squares)
        QCOMPARE(image.pixelColor(insideSquare(offset, magnification)), colour);
    // The square beside the centre has the colour to its own edge, and a grid line there.
    const QPoint besideRight(Loupe::side / 2 + magnification / 2 + magnification, Loupe::side / 2);
    QVERIFY(image.pixelColor(besideRight - QPoint(1, 0)) == patternBlock);
    QVERIFY(image.pixelColor(besideRight) != patternBlock);
    // Dark navy stands out most against white.
    const int outline = Loupe::side / 2 - magnification / 2 - 1;
    QCOMPARE(image.pixelColor(outline, Loupe::side / 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(Loupe::side / 2, outline), QColor(Qt::white));
    // The code is shown below the squares on a band of its own.
    QVERIFY(image.height() > Loupe::side + 8);

    x.pressKey("Escape");
    QTRY_COMPARE(outcome.cancelled.size(), 1);
    QVERIFY(!loupe->isVisible());
}

void TestScreenPicker::loupeStaysOnTheScreenBesideThePointer_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    for (int screen : {0, 1}) {
        for (bool right : {false, true}) {
            for (bool bottom : {false, true}) {
                QTest::addRow("screen %d, %s %s", screen, bottom ? "bottom" : "top",
                              right ? "right" : "left")
                    << screen << right << bottom;
            }
        }
    }
}

void TestScreenPicker::loupeStaysOnTheScreenBesideThePointer()
{
    QFETCH(int, screen);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    const QRect screenArea = deviceGeometry(QGuiApplication::screens().at(screen));
    const QPoint corner(right ? screenArea.right() : screenArea.left(),
                        bottom ? screenArea.bottom() : screenArea.top());
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    x.movePointer(corner);
    picker.start();
    Loupe *loupe = nullptr;
    QTRY_VERIFY((loupe = shownLoupe()));
    QRect shown;
    QTRY_COMPARE((shown = QRect(x.originOf(loupe->winId()), loupe->placed().size())).topLeft(),
                 loupe->placed().topLeft());
    QVERIFY(screenArea.contains(shown));
    QVERIFY(!shown.intersects(loupe->areaAround(corner)));
    // On the side away from the corner.
    QCOMPARE(shown.center().x() < corner.x(), right);
    QCOMPARE(shown.center().y() < corner.y(), bottom);

    // The pixels past the corner are off the screen, the other screen's too: drawn as a grey
    // checkerboard, never read.
    const QImage image = drawn(loupe);
    const QPoint outward(right ? 1 : -1, bottom ? 1 : -1);
    const QPoint past = insideSquare(outward, loupe->magnification());
    const QColor first = image.pixelColor(past);
    const QColor second = image.pixelColor(past + QPoint(outward.x() * 2, 0));
    QVERIFY(first != second);
    for (const QColor &grey : {first, second})
        QVERIFY(grey.red() == grey.green() && grey.green() == grey.blue() && grey.red() < 200);

    x.pressKey("Escape");
    QTRY_COMPARE(outcome.cancelled.size(), 1);
}

void TestScreenPicker::loupeShowsTheScreensEdges_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPoint>("outward");
    for (int screen : {0, 1}) {
        QTest::addRow("screen %d, left", screen) << screen << QPoint(-1, 0);
        QTest::addRow("screen %d, right", screen) << screen << QPoint(1, 0);
        QTest::addRow("screen %d, top", screen) << screen << QPoint(0, -1);
        QTest::addRow("screen %d, bottom", screen) << screen << QPoint(0, 1);
    }
}

void TestScreenPicker::loupeShowsTheScreensEdges()
{
    // Where a scale does not divide the screen's size, the toolkit's size of it in the
    // screen's pixels can be one more or less than the X server's; the server's counts.
    QFETCH(int, screen);
    QFETCH(QPoint, outward);
    const QRect monitor(screen * monitorSize.width(), 0, monitorSize.width(), monitorSize.height());
    const QPoint middle = monitor.center();
    const QPoint edge(outward.x() < 0   ? monitor.left()
                      : outward.x() > 0 ? monitor.right()
                                        : middle.x(),
                      outward.y() < 0   ? monitor.top()
                      : outward.y() > 0 ? monitor.bottom()
                                        : middle.y());
    // The colour the loupe shows first, one on the screen's last pixels, and beyond them
    // another, on the other screen or off every screen.
    const QColor first(255, 0, 0), atTheEdge(0, 255, 0), beyond(0, 0, 255);
    const unsigned long patches[] = {
        x.showPatch(QRect(middle - QPoint(10, 10), QSize(21, 21)), first),
        x.showPatch(QRect(edge - QPoint(2, 2), QSize(5, 5)) & monitor, atTheEdge),
        x.showPatch(QRect(edge + outward * 3 - QPoint(2, 2), QSize(5, 5)), beyond)};
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    x.movePointer(middle);
    picker.start();
    Loupe *loupe = nullptr;
    QTRY_VERIFY((loupe = shownLoupe()));
    QTRY_COMPARE(loupe->code(), first.name().toUpper());

    x.movePointer(edge);
    QTRY_COMPARE(loupe->code(), atTheEdge.name().toUpper());
    QCOMPARE(outcome.lastHovered(), atTheEdge);
    QVERIFY(monitor.contains(QRect(x.originOf(loupe->winId()), loupe->placed().size())));
    // The pixel beyond the edge is no pixel of this screen: a grey square, never read.
    const QColor past = drawn(loupe).pixelColor(insideSquare(outward, loupe->magnification()));
    QVERIFY2(past.red() == past.green() && past.green() == past.blue() && past.red() < 200,
             qPrintable(past.name()));
    x.pressKey("Return");
    QTRY_COMPARE(outcome.pickedColour(), atTheEdge);
    for (unsigned long patch : patches)
        x.removePatch(patch);
}

void TestScreenPicker::loupeNeverShowsItself()
{
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    x.movePointer(onScreen(&patterns[0], patternHotSpot));
    picker.start();
    Loupe *loupe = nullptr;
    QTRY_VERIFY((loupe = shownLoupe()));
    QTRY_COMPARE(loupe->code(), QStringLiteral("#000080"));
    // A jump into the loupe's own place: it moves away before the pixels are read, and what
    // was under it shows.
    const QPoint intoLoupe = loupe->placed().topLeft() + QPoint(16, 6);
    QVERIFY(QRect(onScreen(&patterns[0], {}), patterns[0].size() * patterns[0].devicePixelRatioF())
                .contains(intoLoupe));
    x.movePointer(intoLoupe);
    QTRY_COMPARE(loupe->code(), patternGround.name().toUpper());
    QCOMPARE(outcome.lastHovered(), patternGround);
    QVERIFY(!loupe->placed().intersects(loupe->areaAround(intoLoupe)));
    x.pressKey("Escape");
    QTRY_COMPARE(outcome.cancelled.size(), 1);
}

void TestScreenPicker::loupeTellsScreenReadersTheCode()
{
    // Without a screen reader on the bus the toolkit sends no accessibility events, so this
    // reads what a screen reader would read when told of the change.
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    Outcome outcome(picker);
    x.movePointer(onScreen(&patterns[0], patternHotSpot));
    picker.start();
    Loupe *loupe = nullptr;
    QTRY_VERIFY((loupe = shownLoupe()));
    QAccessibleInterface *magnifier = QAccessible::queryAccessibleInterface(loupe);
    QCOMPARE(magnifier->text(QAccessible::Name), QStringLiteral("Magnifier"));
    QTRY_COMPARE(magnifier->text(QAccessible::Description), QStringLiteral("#000080"));
    x.movePointer(onScreen(&patterns[0], patternHotSpot + QPoint(1, 0)));
    QTRY_COMPARE(magnifier->text(QAccessible::Description), QStringLiteral("#FFD700"));
    x.pressKey("Escape");
    QTRY_COMPARE(outcome.cancelled.size(), 1);
}

int main(int argc, char **argv)
{
    // A private display, made two screens side by side below.
    const ChildServer display = privateXDisplay({"-screen", "0",
                                                 QStringLiteral("%1x%2x24")
                                                     .arg(2 * monitorSize.width())
                                                     .arg(monitorSize.height())
                                                     .toStdString()});
    const ChildServer bus = privateSessionBus(PRIVATE_BUS_CONFIG);
    XDisplay x;
    x.splitIntoMonitors(2);
    QApplication app(argc, argv);
    TestScreenPicker test(x);
    return QTest::qExec(&test, argc, argv);
}

#include "test_screenpicker.moc"
