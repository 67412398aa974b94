#include "keeponexit.h"

#include "clipboardkeeper.h"
#include "keptoffer.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMimeData>
#include <QWindow>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

extern char **environ;

namespace {

// Long enough for the program's binary to start and take the clipboard on a loaded machine.
constexpr int keeperStartLimitMs = 3000;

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

// Starts this program's own binary as the keeper, in a session of its own so that it
// outlives this process and its terminal; no fork of a process whose toolkit runs threads.
pid_t startKeeper(int offerEnd, int readyEnd)
{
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
    char program[] = "/proc/self/exe";
    char name[] = "tintory";
    std::string option = clipboardKeeperOption;
    char *arguments[] = {name, option.data(), nullptr};
    pid_t keeper = -1;
    if (posix_spawn(&keeper, program, &files, &attributes, arguments, environ) != 0)
        keeper = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return keeper;
}

} // namespace

void keepClipboardOnExit()
{
    const std::optional<KeptOffer> offer = offerHeld();
    if (!offer)
        return;
    // The window goes at once, as on any exit; only the process waits for the keeper.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->hide();
    int offerPipe[2];
    int readyPipe[2];
    if (pipe2(offerPipe, O_CLOEXEC) != 0)
        return;
    if (pipe2(readyPipe, O_CLOEXEC) != 0) {
        close(offerPipe[0]);
        close(offerPipe[1]);
        return;
    }
    const pid_t keeper = startKeeper(offerPipe[0], readyPipe[1]);
    close(offerPipe[0]);
    close(readyPipe[1]);
    if (keeper > 0) {
        std::signal(SIGPIPE, SIG_IGN);
        writeAll(offerPipe[1], encodeOffer(*offer));
    }
    close(offerPipe[1]);
    // No gap: this program holds the clipboard until the keeper does. The keeper is not
    // waited for; once this process ends, it belongs to the system.
    pollfd ready{readyPipe[0], POLLIN, 0};
    char byte;
    if (keeper > 0 && poll(&ready, 1, keeperStartLimitMs) == 1)
        (void)!read(readyPipe[0], &byte, 1);
    close(readyPipe[0]);
}
