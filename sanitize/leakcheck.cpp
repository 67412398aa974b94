// The sanitizer build checks for leaks as soon as a program's own work is done: as its own
// static objects go, before the libraries it uses are unloaded.
//
// Left to itself, the check runs as the sanitizer's runtime is unloaded, and a program that
// loads a library of this build as it runs (a plug-in) has the runtime unloaded after Qt.
// Qt, as it is unloaded, stops cleaning up after its threads: a thread that was waited for
// but was still ending then keeps its record (152 bytes, made by QThread's constructor),
// and the check reports it as a leak. Checked here, that thread is still running, or has
// ended and cleaned up.

#include <sanitizer/lsan_interface.h>

namespace {

struct CheckLeaksBeforeLibrariesUnload
{
    ~CheckLeaksBeforeLibrariesUnload() { __lsan_do_leak_check(); }
} checkLeaksBeforeLibrariesUnload;

} // namespace
