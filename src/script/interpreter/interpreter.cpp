#include "script/interpreter/interpreter.h"

#include "core/base/debug_log.h"
#include "core/input/input_hooks.h"
#include "data/general/script_names.h"
#include "script/debugger/debugger.h"
#include "script/interpreter/positions.h"
#include "script/interpreter/statements.h"

namespace keldrave {

WantImmediate wantimmediate = WantImmediate::no;

namespace {

// What the statements cannot do by themselves, because it may change the instances or their code.
enum class Errand { none, pause, command, call };

// How many "next" steps may run before the following pause. The debugger and the close button get
// their turn in the pauses, so that the inner loop has a single test for the two of them.
int steps_until_pause() {
    constexpr int steps_undisturbed = 4096;
    return script_debug_flags.checks_steps || script_debug_flags.checks_for_tests
               ? 0
               : steps_undisturbed;
}

// The "next" step of a node that is neither a flow statement nor an operator.
Errand step_other_kind(Stepper& step) {
    const NodeKind kind = step.head().kind;
    if (!has_all_arguments(step)) {
        evaluate_next_argument(step);
    } else if (kind == NodeKind::command) {
        pop_command_args(step);
        return Errand::command;
    } else if (kind == NodeKind::script_call) {
        return Errand::call;
    } else if (kind == NodeKind::noop) {
        script_fault("stnext encountered noop {} at {} in {}", step.head().value, step.ptr(),
                     nowscript);
    } else {
        script_fault("illegal kind {} {} in stnext", to_int(kind), step.head().value);
    }
    return Errand::none;
}

// The next step of a statement that takes its arguments in turn, whether or not it chooses them:
// `finish` once it has them all.
template <void (*finish)(Stepper&)>
void once_all_are_taken(Stepper& step) {
    has_all_arguments(step) ? finish(step) : evaluate_next_argument(step);
}

// One switch on the node's move. The statements that take their arguments in turn are asked
// again only once they have all of them.
template <NodeChecks checks>
Errand stnext(Stepper& step) {
    switch (step.move) {
        case NodeMove::math_operator:
        case NodeMove::choosing_math_operator: step_math(step); break;
        case NodeMove::if_statement: step_if(step); break;
        case NodeMove::while_loop: step_while(step); break;
        case NodeMove::for_loop: step_for(step); break;
        case NodeMove::switch_statement: step_switch<checks>(step); break;
        case NodeMove::set_return: once_all_are_taken<run_return>(step); break;
        case NodeMove::break_blocks: once_all_are_taken<run_break>(step); break;
        case NodeMove::continue_blocks: once_all_are_taken<run_continue>(step); break;
        case NodeMove::exit_script: once_all_are_taken<run_exit>(step); break;
        case NodeMove::exit_returning: once_all_are_taken<run_exit_returning>(step); break;
        case NodeMove::block:
        case NodeMove::choosing_block: once_all_are_taken<drop_command_args>(step); break;
        default: return step_other_kind(step);
    }
    return Errand::none;
}

bool is_at_for_test(const ScriptInst& inst) {
    const NodeHead node = read_node_head(inst.code, inst.ptr);
    return node.is(FlowId::for_loop) && inst.argn == to_int(ForArg::body) && inst.argn < node.argc;
}

void pause_before_step(const ScriptInst& inst) {
    quit_if_close_requested();
    if (script_debug_flags.checks_steps) debug_step(DebugReason::next_step);
    if (script_debug_flags.checks_for_tests && any_script_runs() && is_at_for_test(inst)) {
        debug_step(DebugReason::for_test);
    }
}

// A command or a call is over, unless it waits or the script that it called is still to run.
void finish_unless_pending(ScriptInst& inst) {
    if (!any_script_runs()) return;
    const bool has_called = &inst != &running_script() && !inst.suspended;
    if (inst.state == ScriptState::next && !has_called) inst.state = ScriptState::returning;
}

[[gnu::noinline]] void run_command_node(ScriptInst& inst) {
    run_command(node_at(inst.code, inst.ptr).value(), inst.argn);
    if (inst.suspended) inst.held_result = script_result;
    finish_unless_pending(inst);
    quit_if_close_requested();  // with slow commands the next pause can be seconds away
}

// The caller stays in "next" under the new instance, which gives it its value when it is done.
void run_call_node(ScriptInst& inst) {
    script_stack.top -= inst.argn;
    const std::span<const int> args(script_stack.top, inst.argn);
    const bool started = call_script_from_node(node_at(inst.code, inst.ptr).head(), args);
    if (!started && any_script_runs()) inst.state = ScriptState::returning;
}

[[gnu::noinline]] void resume_suspended(ScriptInst& inst, int ended_id) {
    inst.suspended = false;
    if (inst.state == ScriptState::wait) {
        wantimmediate = WantImmediate::yes;
        return;
    }
    script_result = inst.held_result;
    debug_log("WANTIMMEDIATE BUG");
    debug_log("{} terminated, setting wantimmediate on {}", get_script_name(ended_id),
              get_script_name(inst.id));
    wantimmediate = WantImmediate::not_waiting;
}

// Takes the finished script off the stack and lets the one below it go on.
void script_done() {
    const int ended_id = running_script().id;
    const int retval = running_script().retval;
    release_running_script();
    if (!any_script_runs() || !reload_script_if_evicted(running_script(), CountUse::yes)) return;

    ScriptInst& below = running_script();
    if (below.suspended) {
        resume_suspended(below, ended_id);
    } else {
        script_result = retval;
        below.state = ScriptState::returning;
    }
    if (script_debug_flags.checks_steps) debug_step(DebugReason::script_ended);
}

// The top instance, when the statements can carry it on as it stands; null when the outer loop
// has something to do first: read its script again, test its wait, or end everything.
ScriptInst* runnable_top() {
    if (!any_script_runs()) return nullptr;
    ScriptInst& inst = running_script();
    if (!inst.cache_slot) return nullptr;
    switch (inst.state) {
        case ScriptState::read:
        case ScriptState::returning:
        case ScriptState::next:
        case ScriptState::doarg: return &inst;
        default: return nullptr;
    }
}

// A call, carried on in the stepper as run_call_node would when the called script can start at
// once and was found whole: the caller stays in "next" under the new instance, which is stepped
// from here on. Tells whether it did.
bool start_callee_here(Stepper& step) {
    const int slot = slot_ready_to_call(step.head());
    if (slot < 0 || !script_cache[slot].checked_whole) return false;
    step.drop(step.argn);
    step.write_back();  // the new instance's values begin where the caller's end
    start_ready_script(slot, step.head(), std::span<const int>(step.top, step.argn));
    step.take_up(running_script());
    return true;
}

// The end of a called script, carried on in the stepper as script_done would when the caller can
// go on as it stands, was found whole and has not been read again since it last ran: the caller
// gets the return value and is stepped from here on. The ended instance is not written back, as
// nothing reads an instance above the top one. Tells whether it did.
bool return_to_caller_here(Stepper& step) {
    if (nowscript == 0 || script_debug_flags.checks_steps) return false;
    ScriptInst& below = script_insts[nowscript - 1];
    if (!below.cache_slot || below.suspended || !below.checked_whole || below.read_again) {
        return false;
    }
    const int retval = step.inst->retval;
    release_running_script();
    stamp_script_use(script_cache[*below.cache_slot]);
    below.state = ScriptState::returning;
    step.result = retval;
    step.take_up(below);
    return true;
}

// Steps the top instance until it has an errand or is done (Errand::none). Calls between scripts
// that were found whole, and their ends, are carried on here.
template <NodeChecks checks>
Errand run_steps(Stepper& step) {
    if (step.state == ScriptState::read) read_root<checks>(step);
    while (true) {
        if (step.state == ScriptState::returning) return_value(step);
        if (step.state == ScriptState::doarg) eval_args<checks>(step);
        if (step.state == ScriptState::done) {
            if (checks == NodeChecks::none && return_to_caller_here(step)) continue;
            return Errand::none;
        }
        if (--step.steps < 0) return Errand::pause;
        const Errand errand = stnext<checks>(step);
        if (errand == Errand::call && checks == NodeChecks::none && start_callee_here(step)) {
            read_root<checks>(step);
        } else if (errand != Errand::none) {
            return errand;
        }
    }
}

// The inner loop. It carries the top instance on, and goes on with whichever instance is on top
// after a command, a call or the end of a called script, as the outer loop would, so that a call
// costs no trip out of here. It stops when the top instance cannot go on by itself, and tells
// whether it stopped for a pause.
[[gnu::flatten, gnu::noinline]] bool run_statements(int& steps_left) {
    int steps = steps_left;
    bool paused = false;
    ScriptInst* top = runnable_top();
    while (top != nullptr && !paused) {
        if (top->read_again) check_positions(*top);
        Stepper step(*top, steps);
        const Errand errand = top->checked_whole ? run_steps<NodeChecks::none>(step)
                                                 : run_steps<NodeChecks::each_node>(step);
        step.write_back();
        steps = step.steps;
        switch (errand) {
            case Errand::none: script_done(); break;
            case Errand::command: run_command_node(*step.inst); break;
            case Errand::call: run_call_node(*step.inst); break;
            case Errand::pause: paused = true; break;
        }
        top = runnable_top();
    }
    steps_left = steps;
    return paused;
}

void run_until_waiting() {
    int steps_left = steps_until_pause();
    while (any_script_runs()) {
        ScriptInst& inst = running_script();
        // A start that failed half-way may have pushed the running script out of the cache.
        if (!inst.cache_slot && !reload_script_if_evicted(inst, CountUse::no)) return;

        switch (inst.state) {
            case ScriptState::read:
            case ScriptState::returning:
            case ScriptState::next:
            case ScriptState::doarg:
                if (run_statements(steps_left)) {
                    pause_before_step(running_script());
                    steps_left = 1 + steps_until_pause();  // the step that was held up comes first
                }
                break;
            case ScriptState::done: script_done(); break;
            case ScriptState::error: return release_all_scripts();
            case ScriptState::wait:
            case ScriptState::none: return note_current_node();
        }
    }
}

}  // namespace

void run_interpreter() {
    if (!any_script_runs() || !reload_script_if_evicted(running_script(), CountUse::yes)) return;
    try {
        run_until_waiting();
    } catch (const ScriptFault& fault) {
        Scripterr(fault.message);
        release_all_scripts();
    }
}

}  // namespace keldrave
