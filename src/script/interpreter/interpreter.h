// The interpreter: a state machine over the top instance and the value stack, so that a script can
// stop in the middle of any expression and go on in a later tick.
#pragma once

namespace keldrave {

// What the script driver is to do when the interpreter has returned. The driver resets it.
enum class WantImmediate {
    no,
    yes,          // a waiting script has come back to the top: test its wait in this same tick
    not_waiting,  // the script that came back was not waiting, which is worth a log line
};

extern WantImmediate wantimmediate;

// Runs scripts until the top one waits or none is left. A fault in the code is reported and ends
// them all. To end a wait, set the instance's state to `returning`, and script_result if the
// command has a value.
void run_interpreter();

}  // namespace keldrave
