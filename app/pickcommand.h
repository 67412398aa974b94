#pragma once

namespace commandline {
struct Request;
}

// tintory --pick: no window; one colour from the screen, picked as Ctrl+P picks it, written
// to standard output. Runs the event loop until the pick ends, and ends the program with its
// exit status. Needs the application object made.
[[noreturn]] void pickFromScreen(const commandline::Request &request);
