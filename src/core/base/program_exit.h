// How the program ends from inside any loop.
#pragma once

namespace keldrave {

// Thrown to end the program, and caught only where it started. Unwinding closes the window, stops
// the threads and removes the temporary folder, so no way out can leave one of them behind.
struct ProgramExit {
    int code = 0;
};

}  // namespace keldrave
