#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

// Resident set size of a process in kibibytes, as the kernel counts it now; -1 when it is gone.
long residentKiB(pid_t pid);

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
    // Processor time used so far by all of the process's threads, user and system.
    std::chrono::nanoseconds processorTime() const;
    void stop();

private:
    pid_t pid = -1;
};
