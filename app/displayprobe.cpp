#include "displayprobe.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// The value of one of Qt's options that take the next argument, given with one dash or two;
// the last one given counts, as for Qt.
std::string qtOptionValue(int argc, char *argv[], std::string_view name)
{
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument.starts_with('-') && argument.substr(1) == name)
            value = argv[++i];
    }
    return value;
}

bool contains(std::string_view list, std::string_view word)
{
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (list.substr(start, end - start) == word)
            return true;
        start = end + 1;
    }
    return false;
}

// Qt's default: Wayland first where a session names it (WAYLAND_DISPLAY, or XDG_SESSION_TYPE in
// a session that has not set it yet), then X11.
std::string defaultPlatforms()
{
    const bool wayland =
        std::getenv("WAYLAND_DISPLAY") || contains(environment("XDG_SESSION_TYPE"), "wayland");
    return wayland ? "wayland;xcb" : "xcb";
}

// The platforms Qt tries, in its order, each without its arguments ("vnc:size=800x600").
std::vector<std::string> platformsTried(int argc, char *argv[])
{
    std::string names = qtOptionValue(argc, argv, "platform");
    if (names.empty())
        names = environment("QT_QPA_PLATFORM");
    if (names.empty())
        names = defaultPlatforms();
    std::vector<std::string> platforms;
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = std::min(names.find(';', start), names.size());
        const std::string name = names.substr(start, end - start);
        platforms.push_back(name.substr(0, name.find(':')));
        start = end + 1;
    }
    return platforms;
}

// Whether an X server answers on the display Qt would open: connects once and lets go.
std::optional<DisplayProblem> unreachableX(int argc, char *argv[])
{
    std::string display = qtOptionValue(argc, argv, "display");
    if (display.empty())
        display = environment("DISPLAY");
    if (display.empty())
        return DisplayProblem{DisplayProblem::Kind::noXDisplay, {}, {}};
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (answers)
        return std::nullopt;
    return DisplayProblem{DisplayProblem::Kind::xDisplaySilent, display, {}};
}

bool socketAnswers(const std::string &path)
{
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

// Whether a Wayland compositor listens where Qt would connect: a socket handed over in
// WAYLAND_SOCKET is taken as it is; WAYLAND_DISPLAY (wayland-0 when unset) names one in
// XDG_RUNTIME_DIR, or anywhere when it is a whole path.
std::optional<DisplayProblem> unreachableWayland()
{
    if (!environment("WAYLAND_SOCKET").empty())
        return std::nullopt;
    std::string display = environment("WAYLAND_DISPLAY");
    if (display.empty())
        display = "wayland-0";
    const std::string folder = environment("XDG_RUNTIME_DIR");
    if (!display.starts_with('/') && folder.empty())
        return DisplayProblem{DisplayProblem::Kind::noRuntimeFolder, display, {}};
    const std::string path = display.starts_with('/') ? display : folder + '/' + display;
    if (socketAnswers(path))
        return std::nullopt;
    return DisplayProblem{DisplayProblem::Kind::noCompositor, display, path};
}

} // namespace

std::optional<DisplayProblem> unreachableDisplay(int argc, char *argv[])
{
    std::optional<DisplayProblem> firstProblem;
    for (const std::string &platform : platformsTried(argc, argv)) {
        std::optional<DisplayProblem> problem;
        if (platform == "xcb")
            problem = unreachableX(argc, argv);
        else if (platform.starts_with("wayland"))
            problem = unreachableWayland();
        if (!problem)
            return std::nullopt;
        if (!firstProblem)
            firstProblem = problem;
    }
    return firstProblem;
}
