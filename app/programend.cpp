#include "programend.h"

#include "keeponexit.h"

#include <cstdio>
#include <cstdlib>

void endTheProgram(int status)
{
    // Now: no confirmation, no clean-up, and no way for a press-and-hold loop that is still
    // running to keep the program alive. A script reading the output has it before the
    // clipboard is handed over, which may take a moment.
    std::fflush(nullptr);
    keepClipboardOnExit();
    std::_Exit(status);
}
