#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

// Resident set size of a process in kibibytes, as the kernel counts it now; -1 when it is gone.
long residentKiB(pid_t pid);

// A process's memory beside its resident set: its proportional share of every page it maps
// (PSS, a shared page divided among the processes mapping it) and the pages it alone maps
// (USS), in kibibytes; -1 when it is gone.
struct SharedMemory
{
    long proportionalKiB = -1;
    long uniqueKiB = -1;
};
SharedMemory sharedMemory(pid_t pid);

// A program started for one run and ended with it; its output goes to a log file.
class Child
{
public:
    // With one option given to the program, or none.
    Child(const std::string &program, const std::string &log, const char *option = nullptr);
    ~Child(); // ends the process if it still runs
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    // Resident set size in kibibytes, as the kernel counts it now.
    long residentKiB() const;
    SharedMemory sharedMemory() const;
    // Processor time used so far by all of the process's threads, user and system.
    std::chrono::nanoseconds processorTime() const;
    void stop();

private:
    pid_t pid = -1;
};
