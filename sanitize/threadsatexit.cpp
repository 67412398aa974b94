// The leak check of the sanitizer build runs as the process ends, after main() and the static
// destructors, while threads the program has already waited for may still be on their way out:
// QThread::wait() returns once a thread's work is over, and the thread frees its own record a
// moment later, as it ends. Caught in between, that record is reported as a leak of 152 bytes.
// So the program waits here, before the check, until its other threads are gone; a thread
// that stays (a library may keep one for good) ends the wait once no other has gone for a while.

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

std::set<std::string> otherThreads()
{
    std::set<std::string> ids;
    std::error_code error;
    const std::string self = std::to_string(::getpid());
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string id = task.path().filename().string();
        if (id != self)
            ids.insert(std::move(id));
    }
    return ids;
}

struct WaitForEndingThreads
{
    ~WaitForEndingThreads()
    {
        constexpr auto settled = 200ms;
        constexpr auto longest = 2s;
        const auto start = std::chrono::steady_clock::now();
        auto lastChange = start;
        std::set<std::string> threads = otherThreads();
        while (!threads.empty()) {
            std::this_thread::sleep_for(1ms);
            const auto now = std::chrono::steady_clock::now();
            std::set<std::string> nowRunning = otherThreads();
            if (nowRunning != threads) {
                threads = std::move(nowRunning);
                lastChange = now;
            }
            if (now - lastChange >= settled || now - start >= longest)
                break;
        }
    }
} waitForEndingThreads;

} // namespace
