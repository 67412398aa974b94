/*
 * Takes the portal's name on a separate, named connection to the session bus and exports PickColor
 * there. The answer string chooses the behaviour: "error reply" fails the call, "own path" returns
 * an unrelated request path, "before its reply" sends Response before the method returns, "quit"
 * gives up the name without responding, and anything else responds after 30 ms. calls,
 * parentWindow and token keep what the last call carried, so a test can check it.
 */
#pragma once

// A stand-in for the desktop's portal on the test's private session bus, answering PickColor
// as each test wants: how, and with what.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>

// The portal's name and path on the bus, and a colour as it answers one.
inline const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// Builds a structure of three doubles wrapped in a QVariant, ready to put into the results map.
inline QVariant colourArgument(double red, double green, double blue)
{
    QDBusArgument colour;
    colour.beginStructure();
    colour << red << green << blue;
    colour.endStructure();
    return QVariant::fromValue(colour);
}

class StandInPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    explicit StandInPortal(const QString &answer, QVariantMap results = {})
        : bus(QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                            QStringLiteral("stand-in portal"))),
          answer(answer), results(std::move(results))
    {
        bus.registerObject(portalPath, this, QDBusConnection::ExportAllSlots);
        if (!bus.registerService(portalService))
            qFatal("the stand-in portal cannot take its name");
    }
    ~StandInPortal() override
    {
        bus.unregisterService(portalService);
        bus.unregisterObject(portalPath);
    }

    int calls = 0;
    QString parentWindow;
    QString token;

public slots:
    QDBusObjectPath PickColor(const QString &parent, const QVariantMap &options)
    {
        ++calls;
        parentWindow = parent;
        token = options.value(QStringLiteral("handle_token")).toString();
        // A sender such as ":1.42" becomes "1_42", so the path ends in "/request/1_42/" followed
        // by the token.
        QString sender = message().service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        QString request = portalPath + QStringLiteral("/request/") + sender + '/' + token;
        if (answer == QLatin1String("error reply")) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
            // Once sendErrorReply has run, the caller gets the error and not this empty return
            // value.
            return {};
        }
        if (answer == QLatin1String("own path")) // as older portals do
            request = portalPath + QStringLiteral("/request/elsewhere/1");
        if (answer == QLatin1String("before its reply")) {
            // The signal goes out before this method's reply, so a caller that subscribes only
            // after the reply misses it.
            respond(request);
        } else {
            QTimer::singleShot(30, this, [this, request] {
                // "quit" leaves the bus name empty, and no Response ever follows.
                if (answer == QLatin1String("quit"))
                    bus.unregisterService(portalService);
                else
                    respond(request);
            });
        }
        return QDBusObjectPath(request);
    }

private:
    void respond(const QString &request)
    {
        // Response codes: 1 for "cancel", 2 for "other", and 0 for every other answer. The results
        // map is sent unchanged whatever the code.
        const uint response = answer == QLatin1String("cancel")  ? 1
                              : answer == QLatin1String("other") ? 2
                                                                 : 0;
        QDBusMessage signal = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        bus.send(signal);
    }

    QDBusConnection bus;
    QString answer;
    QVariantMap results;
};
