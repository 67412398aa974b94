// A library of the sanitizer build, loaded as a plug-in is, that loses a buffer of 16 bytes as
// it unloads: a leak made after the program's own early check, which the sanitizer's check
// at the very end must still report.

#include <cstdlib>

namespace {

void *volatile kept = nullptr;

__attribute__((destructor)) void loseABufferOnUnload()
{
    kept = std::malloc(16);
    kept = nullptr;
}

} // namespace
