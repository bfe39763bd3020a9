// Between two cases of a test program: everything as a new process of the program finds it.
#pragma once

namespace keldrave::test {

// Closes what is open and clears every table, through the program's own reset between two games and
// beyond it, through what a new process clears: the window and the display options, audio, the
// scripted back-end's clock, window and mixer. Which layers it reaches depends on what the test
// program links: the core's tests reset the core alone.
void start_as_new_process();

}  // namespace keldrave::test
