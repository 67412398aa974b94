#pragma once

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

// Asks the desktop's portal (org.freedesktop.portal.Screenshot, PickColor) for a colour from
// the screen: the way to pick where a program may not read the screen itself, as on Wayland.
// The desktop shows its own picker, so no colour is known until the user has taken one.
class PortalColourPicker : public QObject
{
    Q_OBJECT
public:
    explicit PortalColourPicker(QObject *parent = nullptr);

    // Asks on this bus for the window named by parentWindow ("x11:" and its id in hexadecimal,
    // or empty where the window cannot be named). Returns at once; one of picked, cancelled
    // or failed follows, never during this call. Does nothing while a request is open.
    void start(const QDBusConnection &bus, const QString &parentWindow);
    bool isPicking() const { return bus.has_value(); }

    // What failed says when nothing can pick: no portal, no bus, no screen to read.
    static QString noPickerMessage();

signals:
    void picked(const QColor &colour);
    void cancelled();
    // A short text for a tool tip.
    void failed(const QString &message);

private slots:
    // QtDBus delivers bus signals only to slots named by their signature.
    void takeResponse(uint response, const QVariantMap &results);

private:
    void listenOn(const QString &requestPath);
    void stopListening();
    void takeReply(QDBusPendingCallWatcher *call);
    void finish();
    void failLater(const QString &message);

    std::optional<QDBusConnection> bus; // set while a request is open
    QString requestPath;
    QDBusPendingCallWatcher *pendingCall = nullptr;
    QDBusServiceWatcher *portalWatcher = nullptr;
};
