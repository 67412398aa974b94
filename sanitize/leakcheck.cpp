// The sanitizer build checks for leaks as soon as a program's own work is done: as its own
// static objects go, before the libraries it uses are unloaded. The sanitizer's own check at
// the very end still runs after it, for what is lost later: a static's destructor, an atexit
// handler, a plug-in that unloads.
//
// Left to itself, the check runs only as the sanitizer's runtime is unloaded, and a program
// that loads a library of this build as it runs (a plug-in) has the runtime unloaded after Qt.
// Qt, as it is unloaded, stops cleaning up after its threads: a thread that was waited for
// but was still ending then keeps its record (152 bytes, made by QThread's constructor),
// which the final check would report as a leak: the tests leave out that one record
// (sanitize/exit.supp). Checked here, that thread is still running, or has ended and
// cleaned up.

#include "leakcheck.h"

namespace {

struct CheckLeaksBeforeLibrariesUnload
{
    ~CheckLeaksBeforeLibrariesUnload() { sanitize::failOnLeaks(); }
} checkLeaksBeforeLibrariesUnload;

} // namespace
