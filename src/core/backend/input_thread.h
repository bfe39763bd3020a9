// The second thread, which looks at the keys and the mouse while the game is busy.
#pragma once

namespace keldrave {

constexpr int input_pass_interval_ms = 25;

// Calls `pass` once in every interval until the thread is stopped.
void start_input_thread(void (*pass)());

// Waits until the thread has ended. Does nothing when there is none.
void stop_input_thread();

}  // namespace keldrave
