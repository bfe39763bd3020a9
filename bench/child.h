// Another program, run to see what it costs. Whatever goes wrong throws std::runtime_error.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace keldrave::bench {

// A program, which is looked for along PATH, and its arguments.
using Command = std::vector<std::string>;

// Runs it to its end, and returns the seconds of CPU that it took.
double run_to_end(const Command& command);

// Runs it to its end, and returns what it wrote to its standard output, whatever its result.
std::string output_of(const Command& command);

// Runs for as long as this object lives.
class Child {
public:
    explicit Child(const Command& command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // So far, of all its threads.
    double cpu_seconds() const;
    double peak_resident_mib() const;

    // What the main thread has done so far: whether it is asleep now, for how long it has asked to
    // wait for events if it is (0 if it waits for anything else), and the seconds of CPU that it
    // has taken, in the kernel's ticks of 10 ms.
    struct MainThread {
        bool asleep = false;
        double event_wait_seconds = 0;
        double cpu_seconds = 0;
    };
    MainThread main_thread() const;

    // The names of its windows, one a line.
    std::string window_names() const;

private:
    pid_t id_;
};

}  // namespace keldrave::bench
