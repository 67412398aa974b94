#include "programend.h"

#include <cstdio>
#include <cstdlib>

void endTheProgram(int status)
{
    // Now: no confirmation, no clean-up, and no way for a press-and-hold loop that is still
    // running to keep the program alive. What was written goes out first.
    std::fflush(nullptr);
    std::_Exit(status);
}
