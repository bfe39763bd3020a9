// Time. The waits are for the main thread alone: they also keep the window answering.
#pragma once

namespace keldrave {

// Seconds since some moment before the program started. It never runs backwards.
double clock_seconds();

// A pause in the middle of some work, such as one step of a fade.
void sleep_ms(int ms);

// The pause between two ticks of a loop that reads input. It ends once the clock is past
// `deadline`.
void idle_until(double deadline);

}  // namespace keldrave
