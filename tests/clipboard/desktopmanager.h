#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A real desktop's clipboard manager: the settings daemon of a common desktop (xfsettingsd),
// with the settings store it needs (xfconfd) on the test's private session bus, on the test's
// private X display, and a home and XDG folders of their own, so that nothing of the
// machine's settings reaches them or is touched by them.
class DesktopManager
{
public:
    DesktopManager();
    ~DesktopManager();

    // Empty once it owns CLIPBOARD_MANAGER; else why it does not run.
    QString failure() const { return whyNot; }

private:
    void start(QProcess &process, const QString &program, const QStringList &arguments);

    QTemporaryDir home;
    QProcessEnvironment environment;
    QProcess store;
    QProcess daemon;
    QString whyNot;
};
