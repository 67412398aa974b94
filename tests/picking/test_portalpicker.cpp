// Picking through the desktop's portal, against a stand-in portal on a private session bus.

#include "childserver.h"
#include "portalcolourpicker.h"
#include "screenpicker.h"
#include "standinportal.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QSignalSpy>
#include <QTest>

namespace {

// Waits until the service has answered a ping sent now over the program's own connection to
// the session bus: whatever the service sent the program before, and whatever the bus said
// about it, has then arrived and been handled. Without the service the bus itself answers.
void pingOverTheBus(const QString &service)
{
    const QDBusPendingCall ping =
        QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
            service, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"),
            QStringLiteral("Ping")));
    // QTRY_VERIFY runs the event loop until the reply is in; processEvents then delivers whatever
    // was queued in the same pass.
    QTRY_VERIFY(ping.isFinished());
    QCoreApplication::processEvents();
}

QStringList namesOnTheBus(const QDBusConnection &observer)
{
    QStringList names = observer.interface()->registeredServiceNames();
    // Sorted so that two listings compare equal whatever order the bus returns names in.
    names.sort();
    return names;
}

} // namespace

class TestPortalPicker : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsAskedBeforeStart();
    void answers_data();
    void answers();
    void withoutASessionBus();
    void throughTheScreenPicker();
    void automaticWay_data();
    void automaticWay();
    void readingWithoutAnXServerFails();
};

void TestPortalPicker::nothingIsAskedBeforeStart()
{
    StandInPortal portal(QStringLiteral("colour"));
    // A separate named connection does the watching, so it can list names without the test itself
    // opening the default session connection, which would add a name of its own.
    QDBusConnection observer = QDBusConnection::connectToBus(
        qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("observer"));
    const QStringList before = namesOnTheBus(observer);
    QWidget owner;
    ScreenPicker picker(&owner, ScreenPicker::Way::AskPortal);
    PortalColourPicker portalPicker;
    // Neither joined the bus (no new name on it) nor asked the portal anything.
    QCOMPARE(namesOnTheBus(observer), before);
    // Once the ping is answered, any call the pickers had sent would already have reached the
    // portal and been counted.
    pingOverTheBus(portalService);
    QCOMPARE(portal.calls, 0);
    // Dropped so that later tests never see the observer's name on the bus.
    QDBusConnection::disconnectFromBus(QStringLiteral("observer"));
}

void TestPortalPicker::answers_data()
{
    QTest::addColumn<QString>("answer");
    // Replies under the "color" key are what the picker reads; colourArgument builds a value in
    // the form it accepts.
    QTest::addColumn<QVariantMap>("results");
    QTest::addColumn<QString>("outcome"); // the signal that follows: picked, cancelled, failed
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("message");

    const QString picked = QStringLiteral("picked"), failed = QStringLiteral("failed");
    const QString noPicker = QStringLiteral("No screen color picker is available.");
    const QString noColour = QStringLiteral("The screen color picker gave no color.");
    const auto colour = [](double red, double green, double blue) {
        return QVariantMap{{QStringLiteral("color"), colourArgument(red, green, blue)}};
    };
    // The expected values match scaling by 255: 0.2, 0.4 and 0.6 give 51, 102 and 153.
    QTest::newRow("a colour") << "colour" << colour(0.2, 0.4, 0.6) << picked << QColor(51, 102, 153)
                              << QString();
    // 0.5 × 255 = 127.5, which is expected as 128.
    QTest::newRow("the ends, and a half rounded up")
        << "colour" << colour(0.0, 1.0, 0.5) << picked << QColor(0, 255, 128) << QString();
    // Values just outside 0 to 1 are clamped to 255 and 0, and 0.999 × 255 = 254.745 rounds to
    // 255.
    QTest::newRow("a rounding error past either end")
        << "colour" << colour(1.0000001, -0.0000001, 0.999) << picked << QColor(255, 0, 255)
        << QString();
    QTest::newRow("an answer before the reply that names its request")
        << "before its reply" << colour(0.2, 0.4, 0.6) << picked << QColor(51, 102, 153)
        << QString();
    QTest::newRow("an older portal's own request path")
        << "own path" << colour(0.2, 0.4, 0.6) << picked << QColor(51, 102, 153) << QString();
    QTest::newRow("cancelled") << "cancel" << QVariantMap() << "cancelled" << QColor() << QString();
    QTest::newRow("ended otherwise") << "other" << QVariantMap() << failed << QColor() << noColour;
    QTest::newRow("success without a colour")
        << "colour" << QVariantMap() << failed << QColor() << noColour;
    // A colour given as text instead of colourArgument's form counts as no colour.
    QTest::newRow("a colour in another form")
        << "colour" << QVariantMap{{QStringLiteral("color"), QStringLiteral("#336699")}} << failed
        << QColor() << noColour;
    QTest::newRow("not a number") << "colour" << colour(qQNaN(), 0.5, 0.5) << failed << QColor()
                                  << noColour;
    QTest::newRow("an error reply")
        << "error reply" << QVariantMap() << failed << QColor() << noPicker;
    QTest::newRow("the portal stops before answering")
        << "quit" << QVariantMap() << failed << QColor()
        << QStringLiteral("The screen color picker stopped.");
    // With no portal at all, the message is the same as for an error reply.
    QTest::newRow("no portal on the bus")
        << "none" << QVariantMap() << failed << QColor() << noPicker;
}

void TestPortalPicker::answers()
{
    QFETCH(QString, answer);
    QFETCH(QVariantMap, results);
    QFETCH(QString, outcome);
    QFETCH(QColor, colour);
    QFETCH(QString, message);
    // A pointer so that the "none" row runs with no portal, and so the portal can leave the bus
    // partway through the test.
    std::unique_ptr<StandInPortal> portal;
    if (answer != QLatin1String("none"))
        portal = std::make_unique<StandInPortal>(answer, results);

    PortalColourPicker picker;
    QSignalSpy picked(&picker, &PortalColourPicker::picked);
    QSignalSpy cancelled(&picker, &PortalColourPicker::cancelled);
    QSignalSpy failed(&picker, &PortalColourPicker::failed);
    // Exactly one of the three signals should ever fire, so their sum stays at 1 from the first
    // outcome on.
    const auto outcomes = [&] { return picked.size() + cancelled.size() + failed.size(); };
    picker.start(QDBusConnection::sessionBus(), QStringLiteral("x11:1a2b3c"));
    QVERIFY(picker.isPicking());
    // start() itself emits nothing; every outcome arrives later from the event loop.
    QCOMPARE(outcomes(), 0);

    QTRY_COMPARE(outcomes(), 1);
    QVERIFY(!picker.isPicking());
    QSignalSpy &expected = outcome == QLatin1String("picked")      ? picked
                           : outcome == QLatin1String("cancelled") ? cancelled
                                                                   : failed;
    QCOMPARE(expected.size(), 1);
    if (colour.isValid())
        QCOMPARE(picked.first().first().value<QColor>(), colour);
    if (!message.isEmpty())
        QCOMPARE(failed.first().first().toString(), message);
    if (portal) {
        // The parent window string passed to start() reaches the portal unchanged, together with a
        // non-empty token.
        QCOMPARE(portal->parentWindow, QStringLiteral("x11:1a2b3c"));
        QVERIFY(!portal->token.isEmpty());
    }
    // Nothing more follows: not a late reply, nor the portal leaving the bus.
    pingOverTheBus(portalService);
    portal.reset();
    pingOverTheBus(QStringLiteral("org.freedesktop.DBus"));
    QCOMPARE(outcomes(), 1);
}

void TestPortalPicker::withoutASessionBus()
{
    PortalColourPicker picker;
    QSignalSpy failed(&picker, &PortalColourPicker::failed);
    // The address points at a socket that does not exist, so the connection cannot be made.
    picker.start(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                               QStringLiteral("no bus")),
                 QString());
    // The failure arrives later, not during start().
    QCOMPARE(failed.size(), 0); // not during start
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("No screen color picker is available."));
    QVERIFY(!picker.isPicking());
}

void TestPortalPicker::throughTheScreenPicker()
{
    StandInPortal portal(QStringLiteral("colour"),
                         {{QStringLiteral("color"), colourArgument(0.2, 0.4, 0.6)}});
    QWidget owner;
    owner.show();
    ScreenPicker picker(&owner, ScreenPicker::Way::AskPortal);
    QSignalSpy hovered(&picker, &ScreenPicker::hovered);
    QSignalSpy picked(&picker, &ScreenPicker::picked);
    picker.start();
    // The second start comes while the first pick is still running; the call count of 1 below
    // shows it is ignored.
    picker.start(); // a second start while picking asks nothing more
    QVERIFY(picker.isPicking());
    QTRY_COMPARE(picked.size(), 1);
    QCOMPARE(picked.first().first().value<QColor>(), QColor(51, 102, 153));
    QVERIFY(!picker.isPicking());
    QCOMPARE(portal.calls, 1);
    // The shown window gives no X11 name here, so the portal receives an empty parent.
    QCOMPARE(portal.parentWindow, QString()); // not on X11: the window has no name to give
    // The portal way picks without emitting any hover colours.
    QCOMPARE(hovered.size(), 0);

    // And again, with the same picker.
    picker.start();
    QTRY_COMPARE(picked.size(), 2);
    QCOMPARE(portal.calls, 2);
}

void TestPortalPicker::automaticWay_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<ScreenPicker::Way>("way");
    // As the rows show, "xcb" with no Wayland display reads the screen, but "xcb" with a Wayland
    // display asks the portal.
    QTest::newRow("X11") << "xcb"
                         << "" << ScreenPicker::Way::ReadScreen;
    QTest::newRow("X11 in a Wayland session") << "xcb"
                                              << "wayland-0" << ScreenPicker::Way::AskPortal;
    QTest::newRow("Wayland") << "wayland"
                             << "wayland-0" << ScreenPicker::Way::AskPortal;
    // A platform name that begins "wayland" asks the portal even without a Wayland display set.
    QTest::newRow("Wayland by another name") << "wayland-egl"
                                             << "" << ScreenPicker::Way::AskPortal;
    // Offscreen falls back to reading the screen.
    QTest::newRow("no desktop") << "offscreen"
                                << "" << ScreenPicker::Way::ReadScreen;
}

void TestPortalPicker::automaticWay()
{
    QFETCH(QString, platform);
    QFETCH(QString, waylandDisplay);
    QFETCH(ScreenPicker::Way, way);
    QCOMPARE(ScreenPicker::automaticWay(platform, waylandDisplay), way);
}

void TestPortalPicker::readingWithoutAnXServerFails()
{
    QWidget owner;
    ScreenPicker picker(&owner, ScreenPicker::Way::ReadScreen);
    QSignalSpy failed(&picker, &ScreenPicker::failed);
    picker.start();
    QCOMPARE(failed.size(), 0); // not during start
    // Reading the screen with no X server fails through the event loop, with the same message as
    // when no portal is available.
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("No screen color picker is available."));
    QVERIFY(!picker.isPicking());
}

int main(int argc, char **argv)
{
    // The private bus is started before QApplication and kept in bus until main returns, so it
    // outlives every test.
    const ChildServer bus = privateSessionBus(PRIVATE_BUS_CONFIG);
    QApplication app(argc, argv);
    TestPortalPicker test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_portalpicker.moc"
