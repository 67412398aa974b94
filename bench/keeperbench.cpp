/*
 * Times how long a clipboard-keeping process takes, from just before its fork until the X
 * clipboard owner changes, and how much resident memory it holds once settled. measure writes the
 * whole input into a pipe before forking, so the child finds it waiting on stdin, then polls the
 * display until the owner differs from the one recorded before the start. measureKeeper and
 * measureXclip first make the driver's own window take the clipboard, so each measured program
 * starts from the same state, and the keeper is handed that window and its time on its command
 * line.
 */
#include "keeperbench.h"

#include "child.h"
#include "keptoffer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

const std::string colourText = "#5A3C1E";

// Starts the program with this input already waiting on a pipe, its output in the log, and
// measures it from just before its start until it holds the clipboard.
KeepingRun measure(XDisplay &screen, std::vector<std::string> arguments, const std::string &input,
                   const std::string &log)
{
    // Read before the start so that any change of owner afterwards is the measured program's
    // doing.
    const unsigned long ownerBefore = screen.clipboardOwner();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe");
    if (write(pipeEnds[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        throw std::runtime_error("cannot fill the pipe");
    // Closing the write end lets the child reach end of input once it has read the colour.
    close(pipeEnds[1]);
    // The pointers point into `arguments`, which lives until measure returns, past the exec.
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Taken before fork, so the fork itself counts towards holdMs.
    const auto launched = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        dup2(pipeEnds[0], STDIN_FILENO);
        close(pipeEnds[0]);
        // If the log cannot be opened, the child keeps the driver's own output.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        // A failed exec ends the child with 127; the owner then never changes and the 5 second
        // deadline throws.
        _exit(127);
    }
    close(pipeEnds[0]);
    KeepingRun run;
    const auto deadline = launched + 5s;
    while (screen.clipboardOwner() == ownerBefore) {
        if (Clock::now() > deadline) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            throw std::runtime_error(arguments[0] + " did not take the clipboard");
        }
        std::this_thread::sleep_for(50us);
    }
    run.holdMs = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
    std::this_thread::sleep_for(300ms); // settled, as it then stays for hours
    run.residentMiB = static_cast<double>(residentKiB(child)) / 1024;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return run;
}

} // namespace

KeepingRun measureKeeper(XDisplay &screen, const std::string &keeper, const std::string &log)
{
    const auto [window, time] = screen.takeClipboard();
    // Each 16-bit channel repeats its byte of colourText, 0x5A becoming 0x5A5A, with alpha fully
    // on.
    const KeptOffer offer{colourText, std::array<std::uint16_t, 4>{0x5A5A, 0x3C3C, 0x1E1E, 0xFFFF}};
    return measure(screen,
                   {keeper, "--display", std::getenv("DISPLAY"), "--owner", std::to_string(window),
                    "--time", std::to_string(time)},
                   encodeOffer(offer), log);
}

KeepingRun measureXclip(XDisplay &screen, const std::string &log)
{
    screen.takeClipboard(); // the same start: another window holds it
    return measure(screen, {"xclip", "-quiet", "-selection", "clipboard", "-i"}, colourText, log);
}
