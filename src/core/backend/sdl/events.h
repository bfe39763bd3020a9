// SDL's events. They may only be pumped on the main thread, which does so whenever it waits; the
// input thread reads what was latched from them.
#pragma once

namespace keldrave::sdl {

// Handles the events that have come, and tells whether there were any. Does nothing until the
// screen is open.
bool pump_events();

// Sleeps for at most `seconds`, or until an event comes, and handles the events that came. Does no
// more than sleep until the screen is open.
void wait_for_events(double seconds);

// From any thread: makes the main thread's next check for a close request pump as well.
void ask_for_pump();

// Whether the window was closed or the process was sent a signal to end.
bool close_requested();

}  // namespace keldrave::sdl
