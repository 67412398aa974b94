// The window on Qt's Wayland platform, shown by a real compositor: tests/support/on_weston.sh
// starts a headless Weston for it. A compositor without a keyboard or pointer never makes the
// window active, so the fixture only shows it here, and input goes to it directly, as the
// platform delivers it.

#include "windowfixture.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

class TestWayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensAtItsSize();
    void readoutFollowsTheBars_data();
    void readoutFollowsTheBars();
    void aClickStepsOnce();
    void holdStepsUntilTheRelease();
};

void TestWayland::initTestCase()
{
    // Anything but Wayland here would make every test below prove nothing.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void TestWayland::opensAtItsSize()
{
    Window w(Window::Until::Exposed);
    QVERIFY(w.exposed);
    // The compositor has answered with its first configure by now and kept the size.
    QCOMPARE(w.form.size(), QSize(375, 311));
    QCOMPARE(w.form.windowHandle()->size(), QSize(375, 311));
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Websafe Color Tintory"));
}

void TestWayland::readoutFollowsTheBars_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name"); // a space when the colour has no name
    QTest::newRow("trough click on red") << "hsbRed"
                                         << "trough"
                                         << "330000"
                                         << " ";
    QTest::newRow("arrow click on green") << "hsbGreen"
                                          << "arrow"
                                          << "000100"
                                          << " ";
    QTest::newRow("End on blue") << "hsbBlue"
                                 << "End"
                                 << "0000FF"
                                 << "Blue";
}

void TestWayland::readoutFollowsTheBars()
{
    QFETCH(QString, bar);
    QFETCH(QString, action);
    Window w(Window::Until::Exposed);
    QVERIFY(w.exposed);
    QScrollBar *scrollBar = w.bar(qPrintable(bar));
    if (action == QLatin1String("trough"))
        Window::clickPart(scrollBar, QStyle::SC_ScrollBarAddPage);
    else if (action == QLatin1String("arrow"))
        Window::clickPart(scrollBar, QStyle::SC_ScrollBarAddLine);
    else
        QTest::keyClick(scrollBar, Qt::Key_End);
    QTEST(w.text("txtCode"), "code");
    QTEST(w.text("txtName"), "name");
}

void TestWayland::aClickStepsOnce()
{
    Window w(Window::Until::Exposed);
    QVERIFY(w.exposed);
    w.setPositions(10, 10, 10);
    const QPoint up = w.centreOf("cmdUp");
    // The press returns once the hold it starts has ended; the release comes as soon as
    // the hold first lets events run.
    QTimer::singleShot(0,
                       [&] { QTest::mouseRelease(w.form.windowHandle(), Qt::LeftButton, {}, up); });
    QTest::mousePress(w.form.windowHandle(), Qt::LeftButton, {}, up);
    QCOMPARE(w.text("txtCode"), QStringLiteral("0B0B0B"));
    QVERIFY(!w.form.buttonDown());
}

void TestWayland::holdStepsUntilTheRelease()
{
    Window w(Window::Until::Exposed);
    QVERIFY(w.exposed);
    QScrollBar *red = w.bar("hsbRed");
    red->setValue(200);
    const QPoint down = w.centreOf("cmdDown");
    const int heldFor = 5; // steps: the scheduled ones, at shrinking waits
    QElapsedTimer held;
    QList<qint64> stepTimes;
    // Let go as the last of them shows.
    connect(red, &QScrollBar::valueChanged, this, [&] {
        stepTimes << held.elapsed();
        if (stepTimes.size() == heldFor)
            QTest::mouseRelease(w.form.windowHandle(), Qt::LeftButton, {}, down);
    });
    held.start();
    QTest::mousePress(w.form.windowHandle(), Qt::LeftButton, {}, down);
    qInfo() << "steps at" << stepTimes << "ms";

    // Steps start after the first wait and repeat while the button is held; the release
    // ends the hold, and nothing moves after it.
    QCOMPARE(stepTimes.size(), heldFor);
    QVERIFY(stepTimes.first() >= 390);
    QVERIFY(!w.form.buttonDown());
    const int atRelease = red->value();
    QCOMPARE(atRelease, 200 - heldFor);
    QCoreApplication::processEvents();
    QCOMPARE(red->value(), atRelease);
    QCOMPARE(w.text("txtCode").left(2),
             QString::number(atRelease, 16).toUpper().rightJustified(2, u'0'));
}

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
