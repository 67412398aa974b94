#pragma once

// A server a test starts for itself before the toolkit starts (a private X display, a private
// session bus). It ends with the test: when this object goes, or when the test process dies
// in any way, since the kernel then signals it.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

class ChildServer
{
public:
    // Runs the program with these arguments, "{fd}" standing for a pipe into which it writes
    // one line once it serves (its display number, its address), and waits for that line.
    explicit ChildServer(std::vector<std::string> arguments)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            fail(arguments[0], "cannot make a pipe");
        for (std::string &argument : arguments) {
            if (const auto at = argument.find("{fd}"); at != std::string::npos)
                argument.replace(at, 4, std::to_string(pipeEnds[1]));
        }
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        const pid_t parent = getpid();
        child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
            close(pipeEnds[0]);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        line = readLine(pipeEnds[0]);
        close(pipeEnds[0]);
        if (line.empty())
            fail(arguments[0], "did not start");
    }
    ~ChildServer()
    {
        if (child <= 0)
            return;
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    ChildServer(ChildServer &&other) noexcept
        : child(std::exchange(other.child, -1)), line(std::move(other.line))
    {
    }
    ChildServer(const ChildServer &) = delete;
    ChildServer &operator=(const ChildServer &) = delete;

    const std::string &firstLine() const { return line; }

private:
    static std::string readLine(int fd)
    {
        std::string text;
        pollfd waiting{fd, POLLIN, 0};
        char c;
        while (poll(&waiting, 1, 20000) == 1 && read(fd, &c, 1) == 1 && c != '\n')
            text += c;
        return text;
    }
    [[noreturn]] static void fail(const std::string &program, const char *what)
    {
        std::fprintf(stderr, "%s %s\n", program.c_str(), what);
        std::exit(1);
    }

    pid_t child = -1;
    std::string line;
};

// A private X display (Xvfb with these screens, e.g. {"-screen", "0", "640x480x24"}) that the
// toolkit, started after this, uses and no other.
inline ChildServer privateXDisplay(const std::vector<std::string> &screens)
{
    std::vector<std::string> arguments{"Xvfb", "-displayfd", "{fd}"};
    arguments.insert(arguments.end(), screens.begin(), screens.end());
    arguments.insert(arguments.end(), {"-dpi", "96", "-nolisten", "tcp", "-noreset", "-wr"});
    ChildServer xvfb(arguments);
    setenv("DISPLAY", (":" + xvfb.firstLine()).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    return xvfb;
}

// A private session bus, configured by the given file, that the toolkit, started after this,
// uses. On X11 the toolkit joins the session bus at start, for accessibility; it must neither
// reach the desktop's bus nor try to start one.
inline ChildServer privateSessionBus(const std::string &configFile)
{
    ChildServer bus(
        {"dbus-daemon", "--config-file=" + configFile, "--nofork", "--print-address={fd}"});
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.firstLine().c_str(), 1);
    return bus;
}
