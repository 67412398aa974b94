#include "programend.h"

#include "keeponexit.h"
#include "output.h"

#include <cstdio>
#include <cstdlib>

#ifdef TINTORY_SANITIZE
#include "leakcheck.h"
#endif

void endTheProgram(int status)
{
    // Now: no confirmation, no clean-up, and no way for a press-and-hold loop that is still
    // running to keep the program alive. A script reading the output has it before the
    // clipboard is handed over, which may take a moment.
    status = finishedOutput(status);
    std::fflush(stderr);
    keepClipboardOnExit();
#ifdef TINTORY_SANITIZE
    // _Exit skips the sanitizer's own check at the end: the sanitizer build checks here.
    sanitize::failOnLeaks();
#endif
    std::_Exit(status);
}
