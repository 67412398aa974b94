// Picking from the screen on a private X display of two screens side by side, driven by real
// X input from outside the program, as a user's mouse and keyboard drive it.

#include "childserver.h"
#include "screenpicker.h"
#include "xdisplay.h"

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

private:
    QPoint onScreen(QWidget *window, QPoint pixel) { return x.originOf(window->winId()) + pixel; }
    QPoint place(const QString &name);
    void placeWindow(QWidget *window, QScreen *screen, QRect geometry);
    void waitUntilReleased();

    XDisplay &x;
    QWidget owner;
    Target stripes{evenColumns, oddColumns};
    Target plain{otherScreen, otherScreen};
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
    // Each window fits a 320 by 240 screen, the size of these screens at a scale of 2.
    owner.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    owner.setAutoFillBackground(true);
    placeWindow(&owner, screens[0], {10, 10, 100, 50});
    placeWindow(&stripes, screens[0], {20, 120, 100, 60});
    placeWindow(&plain, screens[1], {20, 120, 100, 60});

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

    // An arrow moves the pointer by one pixel of the screen, whatever the scale.
    x.pressKey("Right");
    QTRY_COMPARE(x.pointer(), start + QPoint(1, 0));
    QTRY_COMPARE(outcome.lastHovered(), oddColumns);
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
             QLatin1String("Another program holds the mouse or keyboard"));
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

int main(int argc, char **argv)
{
    // A private display, made two screens side by side below.
    const ChildServer display = privateXDisplay({"-screen", "0", "1280x480x24"});
    const ChildServer bus = privateSessionBus(PRIVATE_BUS_CONFIG);
    XDisplay x;
    x.splitIntoMonitors(2);
    QApplication app(argc, argv);
    TestScreenPicker test(x);
    return QTest::qExec(&test, argc, argv);
}

#include "test_screenpicker.moc"
