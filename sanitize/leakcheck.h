#pragma once

// The sanitizer build's leak check at a point of the program's own choosing. It leaves the
// sanitizer's own check at the very end in place, and a leak it finds still fails the run:
// the program ends there, with LeakSanitizer's own status for a leak.

#include <cstdlib>
#include <sanitizer/lsan_interface.h>

namespace sanitize {

inline constexpr int leakStatus = 23;

inline void failOnLeaks()
{
    if (__lsan_do_recoverable_leak_check() != 0)
        std::_Exit(leakStatus);
}

} // namespace sanitize
