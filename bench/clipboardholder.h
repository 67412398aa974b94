#pragma once

#include "xdisplay.h"

#include <string>
#include <sys/types.h>

// Another program holding the X clipboard, as a user's text editor or browser does after a
// copy: xclip, run in the foreground, which answers the pasting program's requests for the
// clipboard's formats and text until another program takes the clipboard over.
class ClipboardHolder
{
public:
    ClipboardHolder(XDisplay &screen, std::string log);
    ~ClipboardHolder(); // ends the holder still running
    ClipboardHolder(const ClipboardHolder &) = delete;
    ClipboardHolder &operator=(const ClipboardHolder &) = delete;

    // Starts a holder of this text and returns once it owns the clipboard; the holder before
    // it lets go and ends.
    void hold(const std::string &text);

private:
    XDisplay &screen;
    std::string log;
    pid_t holder = -1;
    pid_t previous = -1;
};
