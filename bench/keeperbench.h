#pragma once

#include "xdisplay.h"

#include <string>

// A program keeping the X clipboard for another that has ended: the program's keeper, and
// beside it xclip -i, which keeps a selection the same way.
struct KeepingRun
{
    double holdMs = 0;      // from just before its process is created to its holding the clipboard
    double residentMiB = 0; // once it holds it, as the kernel counts it
};

// The keeper takes the clipboard over from a window of the driver's own, as from the
// program's window at its end, with a colour's offer.
KeepingRun measureKeeper(XDisplay &screen, const std::string &keeper, const std::string &log);
// xclip -i takes the clipboard with a colour's text.
KeepingRun measureXclip(XDisplay &screen, const std::string &log);
