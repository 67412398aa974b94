#include "programend.h"

#include "keeponexit.h"

#include <cstdio>
#include <cstdlib>

void endTheProgram(int status)
{
    // Now: no confirmation, no clean-up, and no way for a press-and-hold loop that is still
    // running to keep the program alive. A colour it copied stays on the clipboard, and what
    // was written goes out first.
    keepClipboardOnExit();
    std::fflush(nullptr);
    std::_Exit(status);
}
