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

private:
    pid_t id_;
};

}  // namespace keldrave::bench
