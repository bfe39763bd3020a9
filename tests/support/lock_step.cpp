/*
 * Passes a single turn back and forth between the owner's thread and the function's: whichever
 * side `turn_` does not name waits on the condition variable.
 */
#include "support/lock_step.h"

namespace keldrave::test {

LockStep::LockStep(std::function<void()> function)
    : thread_([this, function = std::move(function)] {
          wait_for_turn(Side::function);
          function();
          // Set before the turn goes back, so the owner sees it on waking, and a later `resume`
          // returns at once instead of waiting for good.
          finished_ = true;
          give_turn(Side::owner);
      }) {}

LockStep::~LockStep() {
    thread_.join();
}

void LockStep::resume() {
    if (finished_) return;
    give_turn(Side::function);
    wait_for_turn(Side::owner);
}

void LockStep::yield() {
    give_turn(Side::owner);
    wait_for_turn(Side::function);
}

void LockStep::give_turn(Side side) {
    {
        const std::lock_guard lock(mutex_);
        turn_ = side;
    }
    turn_changed_.notify_one();
}

void LockStep::wait_for_turn(Side side) {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [&] { return turn_ == side; });
}

}  // namespace keldrave::test
