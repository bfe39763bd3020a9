/*
 * Forks the test's process, runs a function in the copy and turns the way it ended into one
 * number. The parent learns of the end through collect, which reaps the child once and keeps the
 * result for later calls.
 */
#include "support/child_process.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace keldrave::test {

ChildProcess::ChildProcess(const std::function<void()>& function) {
    // Output still in the buffers would be copied by the fork and written twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start a process");
    if (id_ > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    EXPECT_NO_THROW(function());
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors copied from the parent, hence the flush
    // before it.
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

std::optional<int> ChildProcess::exit_code() {
    collect(WNOHANG);
    return exit_code_;
}

int ChildProcess::wait() {
    while (!exit_code_) collect(0);
    return *exit_code_;
}

void ChildProcess::send(int signal) {
    // Once the child is reaped, its id may belong to another process.
    if (!exit_code_) ::kill(id_, signal);
}

void ChildProcess::kill() {
    send(SIGKILL);
    wait();
}

void ChildProcess::collect(int options) {
    int status = 0;
    if (exit_code_ || waitpid(id_, &status, options) != id_) return;
    // An exit with code 1 gives 1; death by SIGKILL gives -9.
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void in_another_process(const std::function<void()>& function) {
    EXPECT_EQ(ChildProcess(function).wait(), 0) << "the other process failed";
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    while (!condition()) {
        const auto waited = steady_clock::now() - start;
        if (waited > 60s) return false;
        std::this_thread::sleep_for(waited < 20ms ? 1ms : 20ms);
    }
    return true;
}

}  // namespace keldrave::test
