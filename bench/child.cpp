/*
 * Starts a program under measurement with fork and execl and reads its memory from /proc and its
 * processor time from its CPU clock. The free functions take any pid, and the Child members apply
 * them to its own. stop sends SIGTERM and reaps the child once.
 */
#include "child.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

Child::Child(const std::string &program, const std::string &log, const char *option)
{
    pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot fork");
    if (pid == 0) {
        // When the log cannot be opened, the child keeps the driver's own stdout and stderr.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        // A null option ends the argument list early, so the program gets no option; 127 marks an
        // exec that failed.
        execl(program.c_str(), program.c_str(), option, static_cast<char *>(nullptr));
        _exit(127);
    }
}

Child::~Child()
{
    stop();
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value)
            return value;
        // Skips the rest of each line, the unit "kB" included, before the next key.
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

SharedMemory sharedMemory(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    if (!rollup)
        return {};
    // Starts at 0 once the file opens; the two private counts add up, so Private_Clean 120 and
    // Private_Dirty 300 give 420.
    SharedMemory memory{0, 0};
    std::string key;
    while (rollup >> key) {
        long value = 0;
        if (key == "Pss:" && rollup >> value)
            memory.proportionalKiB = value;
        else if ((key == "Private_Clean:" || key == "Private_Dirty:") && rollup >> value)
            memory.uniqueKiB += value;
        rollup.ignore(1 << 12, '\n');
    }
    return memory;
}

long Child::residentKiB() const
{
    return ::residentKiB(pid);
}

SharedMemory Child::sharedMemory() const
{
    return ::sharedMemory(pid);
}

std::chrono::nanoseconds Child::processorTime() const
{
    // The process's CPU clock counts in nanoseconds; /proc/PID/stat only in ticks of 10 ms.
    clockid_t clock;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return std::chrono::nanoseconds(-1);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

void Child::stop()
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}
