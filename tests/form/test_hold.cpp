#include "holdclock.h"
#include "windowfixture.h"

#include <QRegularExpression>
#include <QWindow>
#include <functional>
#include <map>

namespace {

// A clock the test moves: waiting jumps straight to the deadline or to the next thing the
// scripted user does, so the step schedule is checked exactly, however busy the machine.
class ScriptedClock : public HoldClock
{
public:
    double now() override { return time; }
    void processEvents() override
    {
        ++passes;
        advanceTo(time + 1e-6);
    }
    void waitForEventsUntil(double deadline) override { advanceTo(std::min(deadline, next())); }
    void waitForEvents() override
    {
        ++sleeps;
        if (script.empty())
            qFatal("the hold waits for an event that never comes");
        advanceTo(next());
    }

    // At this time the user does this.
    void at(double when, std::function<void()> action) { script.emplace(when, std::move(action)); }

    double time = 0;
    int passes = 0; // passes through the event loop without sleeping
    int sleeps = 0; // sleeps until the next event

private:
    double next() const { return script.empty() ? 1e9 : script.begin()->first; }
    void advanceTo(double when)
    {
        time = std::max(time, when);
        while (!script.empty() && script.begin()->first <= time) {
            auto action = std::move(script.begin()->second);
            script.erase(script.begin());
            action();
        }
        QCoreApplication::processEvents();
    }

    std::multimap<double, std::function<void()>> script;
};

class HoldWindow : public Window
{
public:
    HoldWindow() { form.setHoldClock(&clock); }

    // Presses and releases go through the window, as the system delivers them, so the
    // release reaches the pressed button wherever the pointer is.
    void press(const char *button, Qt::MouseButton mouse = Qt::LeftButton)
    {
        QTest::mousePress(form.windowHandle(), mouse, {}, centreOf(button));
    }
    void releaseAt(double when, QPoint where, Qt::MouseButton mouse = Qt::LeftButton)
    {
        clock.at(when, [this, where, mouse] {
            QTest::mouseRelease(form.windowHandle(), mouse, {}, where);
        });
    }
    // Notes the clock's time at each change of red, the channel each step moves first.
    void recordSteps()
    {
        QObject::connect(bar("hsbRed"), &QScrollBar::valueChanged,
                         [this] { redChanges << clock.time; });
    }
    // The first step times, each within a microsecond pass of the loop of the expected one.
    bool stepsCameAt(const QList<double> &expected)
    {
        bool near = redChanges.size() >= expected.size();
        for (qsizetype step = 0; near && step < expected.size(); ++step)
            near = qAbs(redChanges[step] - expected[step]) < 1e-4;
        if (!near)
            qWarning() << "steps came at" << redChanges.mid(0, expected.size());
        return near;
    }

    ScriptedClock clock;
    QList<double> redChanges;
};

} // namespace

class TestHold : public QObject
{
    Q_OBJECT
private slots:
    void aClickMovesOneStep_data();
    void aClickMovesOneStep();
    void holdingRepeatsFasterAndFaster();
    void holdingSleepsOnceNothingCanMove();
    void holdingDownOnBlackMovesNothing();
    void releaseOutsideTheButtonEndsTheHold();
    void exitWhileHeldEndsAtOnce();
    void spaceHeldWorksLikeTheMouse();
    void aSecondPressJoinsTheFirst();
    void theRealClockSleepsUntilTheRelease();
};

void TestHold::aClickMovesOneStep_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::MouseButton>("mouse");
    QTest::addColumn<QList<int>>("end");
    QTest::addColumn<QString>("code");
    QTest::newRow("up") << false << QList<int>{255, 100, 0} << "cmdUp" << Qt::LeftButton
                        << QList<int>{255, 101, 1} << "FF6501";
    QTest::newRow("down") << false << QList<int>{255, 100, 0} << "cmdDown" << Qt::LeftButton
                          << QList<int>{254, 99, 0} << "FE6300";
    QTest::newRow("up in web-safe mode") << true << QList<int>{5, 2, 0} << "cmdUp" << Qt::LeftButton
                                         << QList<int>{5, 3, 1} << "FF9933";
    QTest::newRow("right button") << false << QList<int>{0, 0, 0} << "cmdUp" << Qt::RightButton
                                  << QList<int>{1, 1, 1} << "010101";
    QTest::newRow("middle button") << false << QList<int>{9, 9, 9} << "cmdDown" << Qt::MiddleButton
                                   << QList<int>{8, 8, 8} << "080808";
}

void TestHold::aClickMovesOneStep()
{
    QFETCH(bool, webSafe);
    QFETCH(QList<int>, start);
    QFETCH(QString, button);
    QFETCH(Qt::MouseButton, mouse);
    HoldWindow w;
    if (webSafe)
        QTest::mouseClick(w.get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    w.setPositions(start[0], start[1], start[2]);
    w.recordSteps();
    const QByteArray name = button.toLatin1();
    w.releaseAt(0.25, w.centreOf(name), mouse);
    w.press(name, mouse);
    QTEST(w.positions(), "end");
    QTEST(w.text("txtCode"), "code");
    QVERIFY(!w.form.buttonDown());
    // A short click moves once, when it is released.
    if (!w.redChanges.isEmpty())
        QCOMPARE(w.redChanges.first(), 0.25);
}

void TestHold::holdingRepeatsFasterAndFaster()
{
    HoldWindow w;
    w.recordSteps();
    w.releaseAt(1.5, w.centreOf("cmdUp"));
    w.press("cmdUp");
    QCOMPARE(w.redChanges.size(), 255);
    QVERIFY(w.stepsCameAt({0.4, 0.7, 0.9, 1.0, 1.0}));
    // From the sixth step on they come back to back.
    QVERIFY(w.redChanges.last() - w.redChanges[4] < 0.01);
    QCOMPARE(w.text("txtCode"), QStringLiteral("FFFFFF"));
    QCOMPARE(w.text("txtName"), QStringLiteral("White"));
    QCOMPARE(w.swatch(), QColor(Qt::white));
    QVERIFY(!w.form.buttonDown());
}

void TestHold::holdingSleepsOnceNothingCanMove()
{
    HoldWindow w;
    QTest::mouseClick(w.get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    w.releaseAt(30, w.centreOf("cmdUp"));
    w.press("cmdUp");
    QCOMPARE(w.positions(), (QList<int>{5, 5, 5}));
    // Five steps, one pass that finds nothing to move, then sleep until the release.
    QVERIFY2(w.clock.passes <= 6, qPrintable(QString::number(w.clock.passes)));
    QCOMPARE(w.clock.sleeps, 1);
}

void TestHold::holdingDownOnBlackMovesNothing()
{
    HoldWindow w;
    w.markReadout();
    w.releaseAt(5, w.centreOf("cmdDown"));
    w.press("cmdDown");
    QCOMPARE(w.positions(), (QList<int>{0, 0, 0}));
    QVERIFY(!w.readoutRan());
    QVERIFY(!w.form.buttonDown());
    QCOMPARE(w.clock.time, 5.0);
}

void TestHold::releaseOutsideTheButtonEndsTheHold()
{
    HoldWindow w;
    // Over the red scroll bar's trough, and then right outside the window.
    w.releaseAt(0.8, w.centreOf("hsbRed"));
    w.press("cmdUp");
    QCOMPARE(w.positions(), (QList<int>{3, 3, 3}));
    QVERIFY(!w.form.buttonDown());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
    w.releaseAt(w.clock.time + 0.5, QPoint(-40, 500), Qt::RightButton);
    w.press("cmdDown", Qt::RightButton);
    QCOMPARE(w.positions(), (QList<int>{1, 1, 1}));
    QVERIFY(!w.form.buttonDown());
}

void TestHold::exitWhileHeldEndsAtOnce()
{
    HoldWindow w;
    int endsAtExit = -1;
    w.clock.at(0.5, [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        endsAtExit = w.ends;
    });
    w.clock.at(0.6, [&] { w.form.close(); });
    w.releaseAt(2, w.centreOf("cmdUp"));
    w.press("cmdUp");
    QCOMPARE(endsAtExit, 1);
    QCOMPARE(w.ends, 2);
}

void TestHold::spaceHeldWorksLikeTheMouse()
{
    HoldWindow w;
    auto *down = w.get<QWidget>("cmdDown");
    w.setPositions(100, 50, 0);
    down->setFocus();
    w.recordSteps();
    w.clock.at(0.8, [&] {
        // The keyboard repeats a held key; only its first press counts.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, {}, QStringLiteral(" "), true);
        QApplication::sendEvent(down, &repeat);
    });
    w.clock.at(0.95, [&] { QTest::keyRelease(down, Qt::Key_Space); });
    QTest::keyPress(down, Qt::Key_Space);
    // Steps at 0.4, 0.7 and 0.9 s, and one more when the wait for 1.0 s is cut short.
    QCOMPARE(w.redChanges.size(), 4);
    QVERIFY(w.stepsCameAt({0.4, 0.7, 0.9, 0.95}));
    QCOMPARE(w.positions(), (QList<int>{96, 46, 0}));
    QVERIFY(!w.form.buttonDown());
}

void TestHold::aSecondPressJoinsTheFirst()
{
    HoldWindow w;
    auto *down = w.get<QWidget>("cmdDown");
    w.setPositions(50, 50, 50);
    // While the mouse holds Brighten, Space on Darken starts no second loop.
    w.clock.at(0.5, [&] {
        down->setFocus();
        QTest::keyPress(down, Qt::Key_Space);
    });
    w.clock.at(0.6, [&] { QTest::keyRelease(down, Qt::Key_Space); });
    w.clock.at(0.65, [&] { QVERIFY(!w.form.buttonDown()); });
    w.releaseAt(0.75, w.centreOf("cmdUp"));
    w.press("cmdUp");
    // Steps at 0.4 and, cut short by the release of Space, at 0.6.
    QCOMPARE(w.positions(), (QList<int>{52, 52, 52}));
}

void TestHold::theRealClockSleepsUntilTheRelease()
{
    Window w;
    w.setPositions(10, 10, 10);
    const QPoint where = w.get<QWidget>("cmdDown")->mapTo(&w.form, QPoint(10, 10));
    QTimer::singleShot(
        30, [&] { QTest::mouseRelease(w.form.windowHandle(), Qt::LeftButton, {}, where); });
    QTest::mousePress(w.form.windowHandle(), Qt::LeftButton, {}, where);
    QCOMPARE(w.positions(), (QList<int>{9, 9, 9}));
    QVERIFY(!w.form.buttonDown());
}

QTEST_MAIN(TestHold)
#include "test_hold.moc"
