// Runs a blocking function as a coroutine: on a thread of its own, but never at the same time as
// the thread that owns it.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace keldrave::test {

class LockStep {
public:
    // The function starts with the first `resume`, must not throw, and must have returned before
    // this is destroyed.
    explicit LockStep(std::function<void()> function);
    ~LockStep();

    // For the owner: runs the function until it yields or returns.
    void resume();

    // For the function: stands still until the next `resume`.
    void yield();

    bool finished() const { return finished_; }

private:
    enum class Side { owner, function };

    void give_turn(Side side);
    void wait_for_turn(Side side);

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Side turn_ = Side::owner;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace keldrave::test
