// The tests' clock: time passes only while the program waits, and then at once. The input thread's
// pass runs on the waiting thread, at the times when the real one would.
#pragma once

#include <functional>

namespace keldrave::test {

enum class Pause { within_tick, between_ticks };

// Called at the end of every wait of the program.
extern std::function<void(Pause)> on_pause;

// One extra pass of the input thread, if it has been started.
void run_input_pass();

// Stands for a little work done without waiting. When much of it adds up, time passes and there is
// a pause, so that a test gets its turn even in a loop that never waits.
void note_busy_step();

// The clock as a new process finds it, at the same time of day, with no input thread and no
// handler.
void reset_scripted_clock();

}  // namespace keldrave::test
