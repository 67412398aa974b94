/*
 * Keeps the X clipboard owned by a fresh xclip for each text. hold ends the holder from two calls
 * back, starts xclip on a pipe, and waits until the screen reports a new owner. The last two pids
 * are kept, and the destructor ends both.
 */
#include "clipboardholder.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

ClipboardHolder::ClipboardHolder(XDisplay &screen, std::string log)
    : screen(screen), log(std::move(log))
{
}

namespace {

// Ends and reaps one process and marks it with -1, so a second call does nothing.
void end(pid_t &process)
{
    if (process <= 0)
        return;
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    process = -1;
}

} // namespace

ClipboardHolder::~ClipboardHolder()
{
    end(previous);
    end(holder);
}

void ClipboardHolder::hold(const std::string &text)
{
    end(previous); // it let go when the last holder took over
    const unsigned long ownerBefore = screen.clipboardOwner();
    int input[2];
    if (pipe(input) != 0)
        throw std::runtime_error("cannot make a pipe for xclip");
    const pid_t started = fork();
    if (started < 0)
        throw std::runtime_error("cannot fork");
    if (started == 0) {
        dup2(input[0], STDIN_FILENO);
        close(input[0]);
        // Closing the write end here too lets xclip see the end of its input once the parent
        // closes its own copy.
        close(input[1]);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execlp("xclip", "xclip", "-quiet", "-selection", "clipboard", "-t", "UTF8_STRING", "-i",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(input[0]);
    const ssize_t written = write(input[1], text.data(), text.size());
    close(input[1]);
    if (written != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot give xclip its text");
    previous = holder;
    holder = started;
    // xclip takes the clipboard once it has read all of its input.
    const auto deadline = Clock::now() + 5s;
    // A changed, nonzero owner counts as taken; polls every millisecond for up to 5 s.
    while (screen.clipboardOwner() == ownerBefore || screen.clipboardOwner() == 0) {
        if (Clock::now() > deadline)
            throw std::runtime_error("xclip did not take the clipboard; is it installed?");
        std::this_thread::sleep_for(1ms);
    }
}
