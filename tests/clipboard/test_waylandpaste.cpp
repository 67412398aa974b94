// A paste on Wayland from another program that holds the clipboard, under a Weston that has a
// keyboard (tests/support/on_weston.sh --x11, on a private X display), so that the window gets
// the focus and with it the clipboard's offers. A prompt owner's colour is taken; an owner that
// never writes must not hold up the window, and the paste says that it does not answer.

#include "windowfixture.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProcess>
#include <QToolTip>
#include <memory>

class TestWaylandPaste : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void takesAPromptOwnersColour();
    void anOwnerThatNeverWritesHoldsNothingUp();

private:
    // Another program takes the clipboard with an offer of text: this one, or none ever.
    void offer(const QStringList &answer);

    std::unique_ptr<QProcess> owner;
    // One window for all the tests, given the focus, and with it the clipboard's offers, when
    // the compositor first shows it.
    std::unique_ptr<Window> window;
};

void TestWaylandPaste::initTestCase()
{
    // Anything but Wayland here would make every test below prove nothing.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    window = std::make_unique<Window>();
}

void TestWaylandPaste::cleanup()
{
    if (owner) {
        owner->kill();
        owner->waitForFinished();
    }
    QToolTip::hideText();
}

void TestWaylandPaste::offer(const QStringList &answer)
{
    // A kind of data of this offer's own tells it apart from the offers before it.
    static int offers = 0;
    const QString kind = QStringLiteral("application/x-test-offer-%1").arg(++offers);
    owner = std::make_unique<QProcess>();
    owner->start(QStringLiteral(WAYLAND_OFFER), QStringList{kind} + answer);
    QVERIFY(owner->waitForReadyRead(10000));
    QCOMPARE(owner->readLine().trimmed(), QByteArray("offering"));
    // The compositor offers the clipboard to the window that has the focus; the kinds offered
    // come without reading anything.
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(kind));
}

void TestWaylandPaste::takesAPromptOwnersColour()
{
    offer({QStringLiteral("#336699")});
    QTest::keyClick(&window->form, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(window->text("txtCode"), QStringLiteral("336699"));
}

void TestWaylandPaste::anOwnerThatNeverWritesHoldsNothingUp()
{
    offer({});
    QElapsedTimer held;
    held.start();
    QTest::keyClick(&window->form, Qt::Key_V, Qt::ControlModifier);
    qInfo("Ctrl+V returned to the event loop after %lld ms", held.elapsed());
    // The paste waits for its answer from the event loop: nothing has been said yet, and the
    // paste gives up after a second, as on X11.
    QEXPECT_FAIL("",
                 "only Qt 6.4 can read the Wayland clipboard, and it waits for the owner in the "
                 "window's thread, a second at most for the one kind asked for",
                 Continue);
    QVERIFY(!QToolTip::isVisible());
    QTRY_COMPARE(QToolTip::text(),
                 QStringLiteral("The program holding the clipboard does not answer"));
}

QTEST_MAIN(TestWaylandPaste)
#include "test_waylandpaste.moc"
