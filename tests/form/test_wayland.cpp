// The window on Qt's Wayland platform, shown by a real compositor: tests/support/on_weston.sh starts
// a headless Weston for it. The shared window fixture waits for the window to become active,
// which a compositor without a keyboard or pointer never grants, so the window is shown here
// and input goes to it directly, as the platform delivers it.

#include "frmtintory.h"
#include "windowfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class ShownWindow
{
public:
    ShownWindow()
    {
        form.setEndAction([] {});
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
    }

    template <typename Control> Control *get(const char *name)
    {
        auto *control = form.findChild<Control *>(QLatin1String(name));
        if (!control)
            qFatal("no control named %s", name);
        return control;
    }
    QString text(const char *name) { return get<QLineEdit>(name)->text(); }
    QPoint centreOf(const char *name)
    {
        auto *control = get<QWidget>(name);
        return control->mapTo(&form, control->rect().center());
    }

    frmTintory form;
    bool exposed = false;
};

QPoint centreOfPart(QScrollBar *bar, QStyle::SubControl part)
{
    return Window::partOf(bar, part).center();
}

} // namespace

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
    ShownWindow w;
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
    ShownWindow w;
    QVERIFY(w.exposed);
    auto *scrollBar = w.get<QScrollBar>(qPrintable(bar));
    if (action == QLatin1String("trough"))
        QTest::mouseClick(scrollBar, Qt::LeftButton, {},
                          centreOfPart(scrollBar, QStyle::SC_ScrollBarAddPage));
    else if (action == QLatin1String("arrow"))
        QTest::mouseClick(scrollBar, Qt::LeftButton, {},
                          centreOfPart(scrollBar, QStyle::SC_ScrollBarAddLine));
    else
        QTest::keyClick(scrollBar, Qt::Key_End);
    QTEST(w.text("txtCode"), "code");
    QTEST(w.text("txtName"), "name");
}

void TestWayland::aClickStepsOnce()
{
    ShownWindow w;
    QVERIFY(w.exposed);
    for (const char *name : {"hsbRed", "hsbGreen", "hsbBlue"})
        w.get<QScrollBar>(name)->setValue(10);
    const QPoint up = w.centreOf("cmdUp");
    QTimer::singleShot(30,
                       [&] { QTest::mouseRelease(w.form.windowHandle(), Qt::LeftButton, {}, up); });
    // The press returns once the hold it starts has ended.
    QTest::mousePress(w.form.windowHandle(), Qt::LeftButton, {}, up);
    QCOMPARE(w.text("txtCode"), QStringLiteral("0B0B0B"));
    QVERIFY(!w.form.buttonDown());
}

void TestWayland::holdStepsUntilTheRelease()
{
    ShownWindow w;
    QVERIFY(w.exposed);
    auto *red = w.get<QScrollBar>("hsbRed");
    red->setValue(200);
    QElapsedTimer held;
    QList<qint64> stepTimes;
    connect(red, &QScrollBar::valueChanged, this, [&] { stepTimes << held.elapsed(); });
    const QPoint down = w.centreOf("cmdDown");
    bool released = false;
    QTimer::singleShot(1200, [&] {
        released = true;
        QTest::mouseRelease(w.form.windowHandle(), Qt::LeftButton, {}, down);
    });
    held.start();
    QTest::mousePress(w.form.windowHandle(), Qt::LeftButton, {}, down);
    const qint64 releasedAfter = held.elapsed();
    qInfo() << "steps at" << stepTimes.mid(0, 6) << "ms, the press returned after" << releasedAfter
            << "ms," << stepTimes.size() << "steps in all";

    // Steps start after the first wait and repeat while the button is held; the release
    // ends the hold, and nothing moves after it.
    QVERIFY2(stepTimes.size() >= 5, qPrintable(QString::number(stepTimes.size())));
    QVERIFY(stepTimes.first() >= 390);
    QVERIFY(released);
    QVERIFY(!w.form.buttonDown());
    const int atRelease = red->value();
    QTest::qWait(200);
    QCOMPARE(red->value(), atRelease);
    QCOMPARE(w.text("txtCode").left(2),
             QString::number(atRelease, 16).toUpper().rightJustified(2, u'0'));
}

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
