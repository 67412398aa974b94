#pragma once

#include <optional>
#include <string>

// Whether Qt will reach the display it opens the window on, asked before Qt starts: Qt ends the
// program with an abort and a page of advice when it cannot. The platforms asked about are those
// Qt tries, in its order: -platform, else QT_QPA_PLATFORM, else its default (Wayland first in a
// Wayland session, then X11). An X display is asked by connecting once, a Wayland compositor by
// connecting to its socket; a platform of any other kind (offscreen, vnc, ...) is taken as
// reachable.
//
// Why the first platform tried cannot be reached, for the caller to say in the user's language.
struct DisplayProblem
{
    enum class Kind
    {
        noXDisplay,      // DISPLAY is not set and no -display is given
        xDisplaySilent,  // no X server answers on `display`
        noRuntimeFolder, // XDG_RUNTIME_DIR is not set, so the Wayland socket has no place
        noCompositor,    // no compositor listens at `socket`
    };
    Kind kind;
    std::string display; // the display as named: ":59", "wayland-0"
    std::string socket;  // the Wayland socket looked for
};

// None when one of them can be reached; otherwise what kept the first one from being reached.
std::optional<DisplayProblem> unreachableDisplay(int argc, char *argv[]);
