#include "keeponexit.h"

#include "keptoffer.h"
#include "language.h"
#include "owncopy.h"

#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QWindow>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <unistd.h>

extern char **environ;

namespace {

std::optional<KeptOffer> offerHeld()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !clipboard->ownsClipboard())
        return std::nullopt;
    // Held by this program: the toolkit answers from what it holds, with no round trip.
    const QMimeData *data = clipboard->mimeData();
    if (!data)
        return std::nullopt;
    KeptOffer offer{data->text().toStdString(), std::nullopt};
    if (data->hasColor()) {
        const QRgba64 wide = qvariant_cast<QColor>(data->colorData()).rgba64();
        offer.colour =
            std::array<std::uint16_t, 4>{wide.red(), wide.green(), wide.blue(), wide.alpha()};
    }
    return offer;
}

void writeAll(int fd, const std::string &bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return;
        done += static_cast<std::size_t>(wrote);
    }
}

// The keeper installed with this program: beside it as the install lays them out, found from
// the program's own file (as the kernel knows it, with no link to follow), so that neither
// PATH nor the folder the program was started in nor a build tree chooses what runs. Nothing
// when the program's own file cannot be read (no /proc), rather than a path relative to the
// current folder.
std::optional<std::string> keeperPath()
{
    std::string program(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", program.data(), program.size());
    if (length <= 0)
        return std::nullopt; // errno says why
    if (static_cast<std::size_t>(length) >= program.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    program.resize(static_cast<std::size_t>(length));
    // Replaced by an upgrade while it ran: its keeper is the one installed beside it now.
    constexpr std::string_view replaced = " (deleted)";
    if (program.ends_with(replaced))
        program.resize(program.size() - replaced.size());
    return (std::filesystem::path(program).parent_path() / KEEPER_FROM_PROGRAM)
        .lexically_normal()
        .string();
}

// One line on standard error, in the user's language: the colour is lost, and why.
void sayKeeperDidNotStart(const std::string &keeper, int error)
{
    const QString line =
        QCoreApplication::translate("clipboard", "the copied color could not be kept after Exit: "
                                                 "%1 could not be started (%2); install tintory "
                                                 "again.")
            .arg(language::isolated(QString::fromStdString(keeper)),
                 language::isolated(QString::fromLocal8Bit(std::strerror(error))));
    std::fprintf(stderr, "tintory: %s\n", qPrintable(line));
}

// One line on standard error, in the user's language, when a keeper started but does not hold
// the clipboard: the colour is lost, and why, as the keeper said it or as its silence says.
void sayKeeperDidNotKeep(const std::string &keeper, std::optional<KeeperAnswer> answer)
{
    QString why;
    if (!answer)
        why = QCoreApplication::translate("clipboard", "it did not answer within %1 seconds")
                  .arg(language::isolated(keeperReadyLimitMs / 1000));
    else if (*answer == KeeperAnswer::noDisplay)
        why = QCoreApplication::translate("clipboard", "it could not open the display");
    else if (*answer == KeeperAnswer::clipboardTaken)
        why = QCoreApplication::translate("clipboard", "another program copied meanwhile");
    else
        why = QCoreApplication::translate("clipboard", "it ended without holding the clipboard");
    const QString line =
        QCoreApplication::translate("clipboard", "the copied color could not be kept after Exit: "
                                                 "%1 did not take the clipboard (%2).")
            .arg(language::isolated(QString::fromStdString(keeper)),
                 language::isolated(why, language::Argument::words));
    std::fprintf(stderr, "tintory: %s\n", qPrintable(line));
}

// What the keeper wrote back within the time it has: its answer; nothing when it wrote
// nothing in that time.
std::optional<KeeperAnswer> keeperAnswer(int readyEnd)
{
    pollfd ready{readyEnd, POLLIN, 0};
    char byte = 0;
    if (poll(&ready, 1, keeperReadyLimitMs) != 1)
        return std::nullopt;
    if (read(readyEnd, &byte, 1) != 1)
        return KeeperAnswer::ended;
    return static_cast<KeeperAnswer>(byte);
}

// Starts the keeper in a session of its own so that it outlives this process and its
// terminal; no fork of a process whose toolkit runs threads.
pid_t startKeeper(const OwnCopy &copy, int offerEnd, int readyEnd, std::string &program)
{
    const std::optional<std::string> found = keeperPath();
    if (!found) {
        sayKeeperDidNotStart("tintory-keeper", errno);
        return -1;
    }
    program = *found;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, offerEnd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, readyEnd, STDOUT_FILENO);
    // Nothing holds the terminal's or a pipe's other end open behind the shell's back.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string display = copy.display;
    std::string owner = std::to_string(copy.owner);
    std::string time = std::to_string(copy.time);
    char displayOption[] = "--display", ownerOption[] = "--owner", timeOption[] = "--time";
    char *arguments[] = {program.data(), displayOption, display.data(), ownerOption,
                         owner.data(),   timeOption,    time.data(),    nullptr};
    pid_t keeper = -1;
    if (const int error =
            posix_spawn(&keeper, program.c_str(), &files, &attributes, arguments, environ)) {
        sayKeeperDidNotStart(program, error);
        keeper = -1;
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return keeper;
}

void hideWindows()
{
    // Hidden, the windows must not end the event loop the time stamp is read in.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->hide();
}

// Hands the offer to a keeper and waits until it holds the clipboard; a keeper that does not
// say so in time is ended, so that none is left behind that might take the clipboard later.
void handOver(const OwnCopy &copy, const std::string &offer)
{
    int offerPipe[2];
    int readyPipe[2];
    if (pipe2(offerPipe, O_CLOEXEC) != 0)
        return;
    if (pipe2(readyPipe, O_CLOEXEC) != 0) {
        close(offerPipe[0]);
        close(offerPipe[1]);
        return;
    }
    std::string program;
    const pid_t keeper = startKeeper(copy, offerPipe[0], readyPipe[1], program);
    close(offerPipe[0]);
    close(readyPipe[1]);
    if (keeper > 0) {
        std::signal(SIGPIPE, SIG_IGN);
        writeAll(offerPipe[1], offer);
    }
    close(offerPipe[1]);
    // No gap: this program holds the clipboard until the keeper does. Once this process
    // ends, the keeper belongs to the system.
    if (keeper > 0) {
        const std::optional<KeeperAnswer> answer = keeperAnswer(readyPipe[0]);
        // Not ready: either it gave up by itself, or it hangs.
        if (answer != KeeperAnswer::ready) {
            kill(keeper, SIGKILL);
            sayKeeperDidNotKeep(program, answer);
        }
    }
    close(readyPipe[0]);
}

} // namespace

void keepClipboardOnExit()
{
    const std::optional<KeptOffer> offer = offerHeld();
    if (!offer)
        return;
    const std::string bytes = encodeOffer(*offer);
    if (bytes.size() > largestOfferBytes)
        return;
    // The windows go at once, as on any exit; only the process waits.
    hideWindows();
    if (const std::optional<OwnCopy> copy = findOwnCopy())
        handOver(*copy, bytes);
}
