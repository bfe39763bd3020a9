/*
 * Programs are started with posix_spawnp() and measured through what the kernel records about
 * them: the usage that wait4() returns, the files under /proc and the CPU clock of the process.
 * run_to_end() and Child share start(), while output_of() spawns on its own because it needs a
 * pipe. A Child stores nothing but the process id, and every query asks the kernel afresh. The id
 * stays valid until the destructor reaps the process, even if the program ends earlier.
 */
#include "bench/child.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace keldrave::bench {
namespace {

// The command is taken by value because posix_spawnp() wants pointers to writable characters. They
// point into this copy, so it must not change once they are collected. It needs at least one
// element, the program itself.
pid_t start(Command command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // SDL's disk audio driver announces itself, which would break up the report.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = 0;
    // posix_spawnp() returns the error number instead of setting errno, and `id` is only
    // meaningful when that number is 0.
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    return id;
}

// 2 s and 500,000 µs give 2.5.
double seconds(timeval time) {
    return time.tv_sec + time.tv_usec / 1e6;
}

// The size that a line of the process's status gives, in KiB. One that has ended has none.
double status_size(pid_t id, const std::string& label) {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The label includes its colon. std::stod() skips the blanks after it and stops at the
        // unit, so "VmRSS:   2048 kB" gives 2048. A process that has ended but is not yet reaped
        // still has the file, without these lines, and so reaches the throw below.
        if (line.starts_with(label)) return std::stod(line.substr(label.size()));
    }
    throw std::runtime_error("the program to be measured has ended; is there a display?");
}

// The fields of /proc/<id>/task/<id>/stat from the third on, after the name in brackets.
std::vector<std::string> main_thread_fields(pid_t id) {
    const std::string folder = "/proc/" + std::to_string(id);
    std::ifstream stat(folder + "/task/" + std::to_string(id) + "/stat");
    std::string line;
    // The last bracket is sought because the name may itself hold brackets and blanks: "12 (a) b)
    // S 1" leaves "S 1".
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
        throw std::runtime_error("the program to be measured has ended; is there a display?");
    }
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;) fields.push_back(field);
    return fields;
}

// The seconds that the main thread asked for, if it waits in ppoll(). It is this program's child,
// so this program may read its memory.
double event_wait_seconds(pid_t id) {
    // System call numbers differ between architectures; this is the one of x86-64.
    constexpr long ppoll_call = 271;
    std::ifstream file("/proc/" + std::to_string(id) + "/task/" + std::to_string(id) + "/syscall");
    std::string call;
    std::string arguments[3];
    // The file holds the number in decimal and then the arguments in hexadecimal. For a thread
    // that is running it holds a single word, so reading the arguments fails and the result is 0.
    if (!(file >> call >> arguments[0] >> arguments[1] >> arguments[2]) ||
        call != std::to_string(ppoll_call)) {
        return 0;
    }
    timespec timeout{};
    const iovec local = {&timeout, sizeof timeout};
    // The third argument of ppoll() is the address of its timeout in the other process. A wait
    // without limit passes null there, the read below fails, and it counts as 0 too.
    const iovec remote = {reinterpret_cast<void*>(std::stoull(arguments[2], nullptr, 16)),
                          sizeof timeout};
    if (process_vm_readv(id, &local, 1, &remote, 1, 0) != sizeof timeout) return 0;
    return timeout.tv_sec + timeout.tv_nsec / 1e9;
}

}  // namespace

// wait4() both reaps the child and gives the usage of that child alone, not of others started
// before. A status other than 0 covers an error code as well as death by a signal, and the initial
// -1 makes a failed wait4() count as a failure.
double run_to_end(const Command& command) {
    int status = -1;
    rusage usage{};
    wait4(start(command), &status, 0, &usage);
    if (status != 0) throw std::runtime_error(command[0] + " failed");
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string output_of(const Command& command) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Command copy = command;
    std::vector<char*> arguments;
    for (std::string& argument : copy) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t id = 0;
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // This end must be closed here as well: while this process held it open, read() would never
    // report the end of the output.
    close(pipe_ends[1]);
    std::string output;
    char buffer[4096];
    // The output is read before the child is waited for. The other way round, a child that writes
    // more than the pipe holds would block for ever, and so would this program.
    for (ssize_t count = 0;
         error == 0 && (count = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, count);
    }
    // Closed before the throw, so that a failed start leaks no descriptor.
    close(pipe_ends[0]);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    waitpid(id, nullptr, 0);
    return output;
}

Child::Child(const Command& command) : id_(start(command)) {}

// Waiting after the signal leaves no zombie, and blocks until the program has really ended.
Child::~Child() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
}

double Child::cpu_seconds() const {
    // Called only because it throws when the process has ended; the size is not used.
    status_size(id_, "VmRSS:");  // The clock of one that has ended would just stand still.
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("cannot read the CPU clock of another process");
    }
    return time.tv_sec + time.tv_nsec / 1e9;
}

Child::MainThread Child::main_thread() const {
    // The state, then 10 fields to the user's and the system's time.
    constexpr std::size_t state = 0;
    // The state is field 3 of the line and has index 0 here, so the times, fields 14 and 15, have
    // 11 and 12.
    constexpr std::size_t user_time = 11;
    constexpr std::size_t system_time = 12;
    const std::vector<std::string> fields = main_thread_fields(id_);
    const double ticks_per_second = static_cast<double>(sysconf(_SC_CLK_TCK));
    // The system call is looked up only for a sleeping thread. If it wakes in between,
    // event_wait_seconds() gives 0.
    const bool asleep = fields.at(state) == "S";
    return {.asleep = asleep,
            .event_wait_seconds = asleep ? event_wait_seconds(id_) : 0,
            .cpu_seconds = (std::stod(fields.at(user_time)) + std::stod(fields.at(system_time))) /
                           ticks_per_second};
}

// The result of the search is ignored by output_of(), so a program without a window yet gives an
// empty string rather than an exception, and a caller can poll.
std::string Child::window_names() const {
    return output_of(
        {"xdotool", "search", "--pid", std::to_string(id_), "--name", ".", "getwindowname", "%@"});
}

// The kernel keeps this high-water mark itself, so one reading at the end covers the whole run:
// 51,200 KiB give 50.
double Child::peak_resident_mib() const {
    return status_size(id_, "VmHWM:") / 1024;
}

}  // namespace keldrave::bench
