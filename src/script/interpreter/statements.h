// What each statement does when the interpreter asks it for its next step. It is asked before its
// first argument, after its last, and, if it chooses its arguments, after each one. It answers by
// going on to an argument or by finishing.
#pragma once

#include <limits>

#include "script/interpreter/operators.h"
#include "script/interpreter/stepper.h"

namespace keldrave {

inline bool has_all_arguments(const Stepper& step) {
    return step.argn >= step.argc;
}

inline void evaluate_next_argument(Stepper& step) {
    step.state = ScriptState::doarg;
}

// if (condition, then block, else block)

inline void step_if(Stepper& step) {
    constexpr int after_condition = 1;
    constexpr int after_then = 2;
    if (has_all_arguments(step) || step.argn == after_then) return drop_command_args(step);
    if (step.argn > after_then) script_fault("if statement overstepped bounds");

    if (step.argn == after_condition && step.argument(0) == 0) {
        take_argument(step, 0);  // stands for the skipped block
        if (has_all_arguments(step)) return drop_command_args(step);
    }
    evaluate_next_argument(step);
}

// while (condition, body)

inline void step_while(Stepper& step) {
    constexpr int after_condition = 1;
    constexpr int after_body = 2;
    if (has_all_arguments(step)) {
        if (step.argn != after_body) {
            script_fault("while fell out of bounds, landed on {}", step.argn);
        }
        step.drop(after_body);
        step.argn = 0;
        return;
    }
    if (step.argn > after_condition) script_fault("while statement has jumped the curb");
    if (step.argn == after_condition && step.argument(0) == 0) return drop_command_args(step);
    evaluate_next_argument(step);
}

// for (variable id, start, end, step, body). All but the body are evaluated once.

inline int for_argument(const Stepper& step, ForArg which) {
    return step.argument(to_int(which));
}

inline bool for_has_passed_its_end(const Stepper& step) {
    const int count = read_script_variable(*step.inst, for_argument(step, ForArg::variable));
    const int end = for_argument(step, ForArg::end);
    const int stride = for_argument(step, ForArg::step);
    return (count > end && stride > 0) || (count < end && stride < 0);
}

inline void advance_for(Stepper& step) {
    if (step.argn != to_int(ForArg::count)) {
        script_fault("for fell out of bounds, landed on {}", step.argn);
    }
    const int id = for_argument(step, ForArg::variable);
    const int stride = for_argument(step, ForArg::step);
    write_script_variable(*step.inst, id,
                          wrapping_add(read_script_variable(*step.inst, id), stride));
    step.drop(1);
    step.argn = to_int(ForArg::body);
}

inline void step_for(Stepper& step) {
    if (has_all_arguments(step)) return advance_for(step);

    const auto coming = static_cast<ForArg>(step.argn);
    if (coming == ForArg::body) {
        if (for_has_passed_its_end(step)) return drop_command_args(step);
    } else if (coming == ForArg::end) {
        write_script_variable(*step.inst, for_argument(step, ForArg::variable),
                              for_argument(step, ForArg::start));
    } else if (coming > ForArg::body) {
        script_fault("for statement is being difficult");
    }
    evaluate_next_argument(step);
}

// switch (value, case values and blocks). It keeps its value and a CaseState on the stack, and
// takes each further argument's value off again.

constexpr int after_switch_value = 1;

inline void finish_switch(Stepper& step, int values_held) {
    step.drop(values_held);
    step.result = 0;
    step.state = ScriptState::returning;
}

// After a match the next block is wanted; before it, the next case value or the default block.
template <NodeChecks checks>
bool switch_wants_argument(const Stepper& step, CaseState cases) {
    const int index = step.current_node.argument_index(step.argn);
    const bool is_block = node_to_enter<checks>(step.code, index).kind() == NodeKind::flow;
    if (cases == CaseState::matched) return is_block;
    return !is_block || step.argn == step.argc - 1;
}

// Only the switch's value is on the stack.
template <NodeChecks checks>
void search_cases(Stepper& step, CaseState cases) {
    while (!has_all_arguments(step) && !switch_wants_argument<checks>(step, cases)) ++step.argn;
    if (has_all_arguments(step)) return finish_switch(step, 1);
    step.push(to_int(cases));
    evaluate_next_argument(step);
}

template <NodeChecks checks>
void step_switch(Stepper& step) {
    if (has_all_arguments(step)) {
        return finish_switch(step, values_evaluated_by(step.head(), step.argn));
    }
    if (step.argn == after_switch_value) step.push(to_int(CaseState::searching));
    if (step.argn <= after_switch_value) return evaluate_next_argument(step);

    const int latest = step.pop();
    const auto cases = static_cast<CaseState>(step.pop());
    if (cases == CaseState::matched) return finish_switch(step, 1);
    const bool matches = cases == CaseState::falls_through || latest == step.top[-1];
    search_cases<checks>(step, matches ? CaseState::matched : CaseState::searching);
}

// Replaces the case state and the value of the block just left, so that the next block runs too.
inline void fall_through(Stepper& step) {
    step.drop(2);
    step.push(to_int(CaseState::falls_through));
    step.push(0);
}

// The statements that take one value and act: return, break, continue and the two exits.

// Takes all of the node's values off the stack and gives the last.
inline int pop_operand(Stepper& step) {
    if (step.argn == 0) script_fault("stack underflow at {}", step.ptr());
    const int operand = step.pop();
    step.drop(step.argn - 1);
    return operand;
}

inline void run_return(Stepper& step) {
    step.inst->retval = pop_operand(step);
    step.state = ScriptState::returning;
}

inline void run_break(Stepper& step) {
    unwind_levels(step, pop_operand(step));
    if (step.state != ScriptState::done && step.head().is_loop()) {
        drop_command_args(step);
    }
}

// A loop goes on to its next round, a switch to its next block, and anything else runs the block
// that was left once more.
inline void run_continue(Stepper& step) {
    unwind_levels(step, pop_operand(step));
    if (step.state == ScriptState::done || step.head().is_loop()) return;

    if (step.head().is(FlowId::switch_statement) && step.argn > after_switch_value) {
        fall_through(step);
    } else {
        step.drop(1);
        --step.argn;
    }
}

inline void leave_script(Stepper& step) {
    unwind_levels(step, std::numeric_limits<int>::max());
}

inline void run_exit(Stepper& step) {
    step.drop(step.argn);
    leave_script(step);
}

inline void run_exit_returning(Stepper& step) {
    step.inst->retval = pop_operand(step);
    leave_script(step);
}

// Operators

// Whether the operand just evaluated makes the rest of a "&&" or "||" needless.
inline bool short_circuits(const Stepper& step) {
    if (step.argn == 0) return false;
    const bool holds = step.top[-1] != 0;
    return step.head().is(holds ? MathOp::logical_or : MathOp::logical_and);
}

inline void step_math(Stepper& step) {
    const auto op = static_cast<MathOp>(step.head().value);
    if (has_all_arguments(step)) {
        pop_command_args(step);
        step.result = script_math(*step.inst, op, command_args[0], command_args[1], step.result);
        step.state = ScriptState::returning;
    } else if (short_circuits(step)) {
        drop_command_args(step);
        step.result = op == MathOp::logical_or;
    } else {
        evaluate_next_argument(step);
    }
}

}  // namespace keldrave
