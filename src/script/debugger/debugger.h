// The script debugger: a list of the running scripts over the map, or a full view that stops play
// and steps through them.
#pragma once

namespace keldrave {

enum class DebugLevel { off, list, full };

// Assigning {} switches the debugger off.
struct ScriptDebugFlags {
    DebugLevel level = DebugLevel::off;
    bool checks_steps = false;      // the interpreter calls debug_step at each step and script end
    bool checks_for_tests = false;  // and at each end test of a "for"
};

extern ScriptDebugFlags script_debug_flags;

// Switches it off and forgets its view and its step mode.
void reset_debugger();

// Off, list, full, and off again.
void cycle_debug_level();

enum class DebugReason {
    next_step,
    script_ended,
    map_tick,  // at the full level, before the scripts of each tick run
    for_test,
};

// Stops in the debugger unless a step mode lets play run on.
void debug_step(DebugReason reason);

enum class ViewerMode {
    draw_only,  // over each map frame while the debugger is not off
    stopped,    // waits for keys
};

void debug_viewer(ViewerMode mode);

}  // namespace keldrave
