/*
 * Starts xfconfd, then xfsettingsd, in a scratch home with XDG folders of its own, and waits up to
 * 10 s for some program to own CLIPBOARD_MANAGER on the display. Nothing is thrown: each failure
 * on the way is kept as text in whyNot, and a later failure replaces an earlier one. The
 * destructor ends the daemon before the store.
 */
#include "desktopmanager.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

const QString daemonProgram = QStringLiteral("/usr/bin/xfsettingsd");
const QString storeProgram = QStringLiteral(XFCONFD);

// Opens a connection of its own on each call and asks the server for the selection's owner; any
// failed reply counts as no owner.
bool managerRuns()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const char name[] = "CLIPBOARD_MANAGER";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    xcb_get_selection_owner_reply_t *owner =
        atom ? xcb_get_selection_owner_reply(
                   connection, xcb_get_selection_owner(connection, atom->atom), nullptr)
             : nullptr;
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    std::free(atom);
    xcb_disconnect(connection);
    return owned;
}

} // namespace

DesktopManager::DesktopManager()
{
    if (!QFile::exists(daemonProgram) || !QFile::exists(storeProgram)) {
        whyNot = QStringLiteral("xfsettingsd or xfconfd is not installed (scripts/test installs "
                                "xfce4-settings)");
        return;
    }
    if (!home.isValid()) {
        whyNot = QStringLiteral("no scratch folder for its home");
        return;
    }
    environment = QProcessEnvironment::systemEnvironment();
    const QString root = home.path();
    // HOME is the scratch folder itself; the others are folders inside it.
    const std::pair<const char *, const char *> folders[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "/config"},
        {"XDG_CONFIG_DIRS", "/system-config"},
        {"XDG_DATA_HOME", "/data"},
        {"XDG_CACHE_HOME", "/cache"},
        {"XDG_RUNTIME_DIR", "/runtime"},
    };
    for (const auto &[variable, folder] : folders) {
        QDir().mkpath(root + QLatin1String(folder));
        environment.insert(QLatin1String(variable), root + QLatin1String(folder));
    }
    // The runtime folder is left readable, writable and searchable by its owner alone, as the XDG
    // base directory rules require.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Without SESSION_MANAGER the daemons find no session manager to register with.
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    // The store first: the daemon asks it for its settings over the session bus.
    start(store, storeProgram, {});
    start(daemon, daemonProgram, {QStringLiteral("--disable-wm-check")});
    const QDeadlineTimer deadline(10000);
    // Ends when an owner appears, when the daemon exits, or after 10 s, checking every 20 ms.
    while (!managerRuns() && daemon.state() == QProcess::Running && !deadline.hasExpired())
        QThread::msleep(20);
    // Asked once more, so an owner that appeared just as the deadline passed still counts; the
    // message carries the last 600 bytes of the daemon's errors.
    if (!managerRuns())
        whyNot = QStringLiteral("xfsettingsd did not take CLIPBOARD_MANAGER within 10 s: ") +
                 QString::fromLocal8Bit(daemon.readAllStandardError().right(600));
}

void DesktopManager::start(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.start(program, arguments);
    // A program that does not start within 5 s leaves its name in whyNot, and the caller goes on
    // regardless.
    if (!process.waitForStarted(5000))
        whyNot = program + QStringLiteral(" did not start");
}

DesktopManager::~DesktopManager()
{
    // Each process still running is terminated, given 5 s, then killed.
    for (QProcess *process : {&daemon, &store}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}
