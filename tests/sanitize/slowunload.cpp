// A library of the sanitizer build, loaded as a plug-in is, and slow to unload: a thread
// still ending as the program ends has ended by the time the libraries after it unload.

#include <chrono>
#include <thread>

namespace {

__attribute__((destructor)) void unloadSlowly()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

} // namespace
