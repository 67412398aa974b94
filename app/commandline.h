#pragma once

// The few things a terminal user can ask of the program. The window itself takes no
// options; Qt's own (-platform, -style, -display, ...) are left to Qt.

#include <optional>

class QCoreApplication;

namespace commandline {

// The program's name, version and desktop entry, as the desktop and --version see them.
void describeProgram();

// Answers --help and --version, which need no display: returns the exit status when the
// program has answered and ends here.
std::optional<int> answerWithoutDisplay(int argc, char *argv[]);

// Whether Qt has a platform to open the window on: one named on the command line or in
// QT_QPA_PLATFORM, or an X11 or Wayland display.
bool haveDisplay(int argc, char *argv[]);

// Once Qt has taken its own options, whatever is left is a mistake: says so and returns
// the exit status.
std::optional<int> rejectLeftoverArguments(const QCoreApplication &app);

} // namespace commandline
