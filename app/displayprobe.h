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
// None when one of them can be reached; otherwise one line that names the display and says
// what to do.
std::optional<std::string> unreachableDisplay(int argc, char *argv[]);
