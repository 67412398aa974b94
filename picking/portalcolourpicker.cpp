#include "portalcolourpicker.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

constexpr QLatin1String portalService("org.freedesktop.portal.Desktop");
constexpr QLatin1String requestInterface("org.freedesktop.portal.Request");
constexpr QLatin1String responseSignal("Response");

QString stoppedMessage()
{
    return QCoreApplication::translate("PortalColourPicker", "The screen color picker stopped.");
}

QString noColourMessage()
{
    return QCoreApplication::translate("PortalColourPicker",
                                       "The screen color picker gave no color.");
}

// The portal answers on a request object whose path follows from this program's name on the
// bus and a token it chooses, so it can listen there before asking and miss no answer.
QString requestPathFor(const QDBusConnection &bus, const QString &token)
{
    QString sender = bus.baseService().mid(1); // ":1.42" becomes "1_42"
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// Another part of the program may ask the portal too; a random part keeps the paths apart.
QString newToken()
{
    return QStringLiteral("tintory%1").arg(QRandomGenerator::global()->generate());
}

// A component of 0.0 to 1.0 as a level of 0 to 255; a rounding error past either end of the
// range is the end itself.
int levelOf(double component)
{
    return qRound(std::clamp(component, 0.0, 1.0) * 255.0);
}

// The colour in a successful answer: "color", three components of 0.0 to 1.0.
std::optional<QColor> colourIn(const QVariantMap &results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = 0, green = 0, blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    if (!std::isfinite(red) || !std::isfinite(green) || !std::isfinite(blue))
        return std::nullopt;
    return QColor(levelOf(red), levelOf(green), levelOf(blue));
}

} // namespace

QString PortalColourPicker::noPickerMessage()
{
    return QCoreApplication::translate("PortalColourPicker",
                                       "No screen color picker is available.");
}

PortalColourPicker::PortalColourPicker(QObject *parent) : QObject(parent) {}

void PortalColourPicker::start(const QDBusConnection &connection, const QString &parentWindow)
{
    if (isPicking())
        return;
    bus = connection;
    if (!connection.isConnected()) {
        failLater(noPickerMessage());
        return;
    }
    // A portal that stops before it answers never answers.
    portalWatcher = new QDBusServiceWatcher(portalService, connection,
                                            QDBusServiceWatcher::WatchForUnregistration, this);
    connect(portalWatcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        finish();
        emit failed(stoppedMessage());
    });

    const QString token = newToken();
    listenOn(requestPathFor(connection, token));
    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    pendingCall = new QDBusPendingCallWatcher(connection.asyncCall(call), this);
    connect(pendingCall, &QDBusPendingCallWatcher::finished, this, &PortalColourPicker::takeReply);
}

void PortalColourPicker::listenOn(const QString &path)
{
    requestPath = path;
    // From any sender: a portal started on demand may not own its name yet when this runs.
    bus->connect(QString(), requestPath, requestInterface, responseSignal, this,
                 SLOT(takeResponse(uint, QVariantMap)));
}

void PortalColourPicker::stopListening()
{
    if (requestPath.isEmpty())
        return;
    bus->disconnect(QString(), requestPath, requestInterface, responseSignal, this,
                    SLOT(takeResponse(uint, QVariantMap)));
    requestPath.clear();
}

void PortalColourPicker::takeReply(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    // The answer may have come before the reply that names its request.
    if (call != pendingCall)
        return;
    pendingCall = nullptr;
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        finish();
        emit failed(noPickerMessage());
        return;
    }
    // Older portals choose the request's path themselves.
    const QString handle = reply.value().path();
    if (handle != requestPath) {
        stopListening();
        listenOn(handle);
    }
}

void PortalColourPicker::takeResponse(uint response, const QVariantMap &results)
{
    if (!isPicking())
        return;
    finish();
    const unsigned success = 0, cancel = 1;
    if (response == cancel) {
        emit cancelled();
        return;
    }
    const std::optional<QColor> colour =
        response == success ? colourIn(results) : std::optional<QColor>();
    if (colour)
        emit picked(*colour);
    else
        emit failed(noColourMessage());
}

void PortalColourPicker::finish()
{
    if (bus)
        stopListening();
    if (portalWatcher) {
        // This may run inside the watcher's own signal.
        portalWatcher->deleteLater();
        portalWatcher = nullptr;
    }
    pendingCall = nullptr; // its reply, if still to come, deletes it
    bus.reset();
}

void PortalColourPicker::failLater(const QString &message)
{
    QTimer::singleShot(0, this, [this, message] {
        finish();
        emit failed(message);
    });
}
