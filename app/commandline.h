#pragma once

// What a terminal user, a script or a hotkey can ask of the program. The program's own
// options are read before anything else, so that a mistake is answered without a display;
// Qt's own (-platform, -style, -display, ...) are let through for Qt to take.

#include "colourtext.h"

#include <optional>

namespace commandline {

// What the command line asks for, once read without a mistake.
struct Request
{
    std::optional<colour::Rgb> colour;    // the window starts showing it
    bool webSafe = false;                 // the window starts in web-safe-only mode
    bool print = false;                   // the colour shown at the end goes to standard output
    std::optional<colour::TextForm> form; // how it is written; otherwise as a copy gives it
    bool pick = false;                    // no window: one colour from the screen
    bool copy = false;                    // the picked colour goes to the clipboard too
};

// How the program ends besides 0: the user gave up the pick, the command line is wrong, or
// there is no way to pick here; or the palette cannot be read or written.
inline constexpr int pickCancelledStatus = 1;
inline constexpr int noDisplayStatus = 1;
inline constexpr int paletteProblemStatus = 1;
inline constexpr int mistakeStatus = 2;
inline constexpr int cannotPickStatus = 3;

struct Reading
{
    Request request;
    // Set when the program has answered here (--help, --version, a mistake) and ends.
    std::optional<int> exitStatus;
};

// The program's name, version and desktop entry, as the desktop and --version see them.
void describeProgram();

// Reads the command line before Qt starts: answers --help and --version, and refuses an
// option or a value it does not know with a message on standard error.
Reading read(int argc, char *argv[]);

} // namespace commandline
