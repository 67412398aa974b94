// tintory-keeper: keeps a colour the program copied on the X clipboard once the program's
// window is gone. The program starts it at its end, in a session of its own:
//
//   tintory-keeper --display NAME --owner WINDOW --time STAMP
//
// with the offer (see keptoffer.h) on standard input and a pipe on standard output, on which
// it writes one byte once it holds the clipboard, or why it never will (KeeperAnswer). WINDOW is
// the program's window that holds the clipboard and STAMP the time of its copy; the keeper takes
// the clipboard only from that window and only with that time, so never back from a program that
// copied since.
//
// It runs in "/", so that it holds no folder the program was started from, and keeps open
// nothing but its X connection and /dev/null. Exit status: 0 once another program has taken
// the clipboard or the display has gone; 1 when it never held it (no offer, an offer too long,
// no display, or the clipboard no longer the window's); 2 for arguments it does not know.

#include "keeper.h"
#include "keptoffer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

struct Arguments
{
    const char *display = nullptr;
    xcb_window_t owner = XCB_WINDOW_NONE;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
};

std::optional<std::uint32_t> number(const char *text)
{
    char *end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::optional<Arguments> readArguments(int argc, char *argv[])
{
    Arguments arguments;
    bool owner = false, time = false;
    for (int at = 1; at + 1 < argc; at += 2) {
        const std::string option = argv[at];
        const char *value = argv[at + 1];
        if (option == "--display") {
            arguments.display = value;
        } else if (option == "--owner" && number(value)) {
            arguments.owner = *number(value);
            owner = true;
        } else if (option == "--time" && number(value)) {
            arguments.time = *number(value);
            time = true;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || !arguments.display || !owner || !time ||
        arguments.owner == XCB_WINDOW_NONE || arguments.time == XCB_CURRENT_TIME)
        return std::nullopt;
    return arguments;
}

// The offer, read to its end; nothing when it is longer than any offer.
std::optional<KeptOffer> readOffer(int fd)
{
    std::string bytes;
    char block[1024];
    while (bytes.size() <= largestOfferBytes) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    return decodeOffer(bytes);
}

// Tells the program why the keeper gives up, so that the program can tell the user.
void sayWhyNot(KeeperAnswer answer)
{
    const char byte = static_cast<char>(answer);
    (void)!write(STDOUT_FILENO, &byte, 1);
}

// Says "ready" to the program, which then ends; from here on the keeper reads and writes
// nothing but its X connection.
void sayReady()
{
    const char ready = static_cast<char>(KeeperAnswer::ready);
    (void)!write(STDOUT_FILENO, &ready, 1);
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(nothing, fd);
    close(nothing);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Arguments> arguments = readArguments(argc, argv);
    if (!arguments) {
        std::fputs("usage: tintory-keeper --display NAME --owner WINDOW --time STAMP "
                   "<offer >ready\n(started by tintory at its end; not for use by hand)\n",
                   stderr);
        return 2;
    }
    // Nothing of the program's is held: no descriptor it may have left open, no folder.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    (void)!chdir("/");
    // Apart from the terminal the window was started from: a hang-up is no reason to end.
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<KeptOffer> offer = readOffer(STDIN_FILENO);
    if (!offer) {
        sayWhyNot(KeeperAnswer::noOffer);
        return 1;
    }
    xcb_connection_t *connection = xcb_connect(arguments->display, nullptr);
    int status = 1;
    if (xcb_connection_has_error(connection)) {
        sayWhyNot(KeeperAnswer::noDisplay);
    } else {
        Keeper keeper(connection, std::move(*offer));
        if (keeper.takeOver(arguments->owner, arguments->time)) {
            sayReady();
            keeper.askManagerToSave();
            status = keeper.serve();
        } else {
            sayWhyNot(KeeperAnswer::clipboardTaken);
        }
    }
    xcb_disconnect(connection);
    return status;
}
