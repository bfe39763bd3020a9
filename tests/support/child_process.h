// Work that runs in a copy of the test's process, so that it leaves nothing but files behind and
// can be killed. No Play or Driver may exist when one is started.
#pragma once

#include <functional>
#include <optional>

#include <sys/types.h>

namespace keldrave::test {

class ChildProcess {
public:
    // Ends with code 0, or with 1 when one of the function's checks has failed.
    explicit ChildProcess(const std::function<void()>& function);
    ~ChildProcess() { kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Nothing while it runs. A signal gives its number, negated.
    std::optional<int> exit_code();
    int wait();

    void send(int signal);

    // Gives it no chance to tidy up, and returns once it is gone.
    void kill();

private:
    void collect(int options);

    pid_t id_ = 0;
    std::optional<int> exit_code_;
};

// Waits for the function. Its failures fail the test.
void in_another_process(const std::function<void()>& function);

// Looks again and again until the condition holds. It gives up after a time that even the busiest
// machine does not need.
bool eventually(const std::function<bool()>& condition);

}  // namespace keldrave::test
