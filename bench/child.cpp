#include "bench/child.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace keldrave::bench {
namespace {

pid_t start(Command command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // SDL's disk audio driver announces itself, which would break up the report.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = 0;
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    return id;
}

double seconds(timeval time) {
    return time.tv_sec + time.tv_usec / 1e6;
}

// The size that a line of the process's status gives, in KiB. One that has ended has none.
double status_size(pid_t id, const std::string& label) {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) return std::stod(line.substr(label.size()));
    }
    throw std::runtime_error("the program to be measured has ended; is there a display?");
}

}  // namespace

double run_to_end(const Command& command) {
    int status = -1;
    rusage usage{};
    wait4(start(command), &status, 0, &usage);
    if (status != 0) throw std::runtime_error(command[0] + " failed");
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Child::Child(const Command& command) : id_(start(command)) {}

Child::~Child() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
}

double Child::cpu_seconds() const {
    status_size(id_, "VmRSS:");  // The clock of one that has ended would just stand still.
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("cannot read the CPU clock of another process");
    }
    return time.tv_sec + time.tv_nsec / 1e9;
}

double Child::peak_resident_mib() const {
    return status_size(id_, "VmHWM:") / 1024;
}

}  // namespace keldrave::bench
