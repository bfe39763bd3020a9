// The interpreter's moves through the tree of nodes: down into an argument, and back up with its
// value. What each kind of statement does with them is in statements.h.
//
// Everything here is inline and works on a local copy of the instance, so that the compiler can
// make one loop of it and keep the whole state in registers.
#pragma once

#include "script/command_table.h"
#include "script/fault.h"
#include "script/instances.h"
#include "script/interpreter/expressions.h"
#include "script/value_stack.h"
#include "script/variables.h"

namespace keldrave {

// Far more than any tree of nodes needs; only nodes that contain themselves get there.
constexpr int max_stack_values = 1 << 19;

// The top instance, script_result and the top of the value stack, while statements run.
//
// The code's start, its table of moves, the depth, the end of the stack's block and the current
// node's argument count and move are kept here as well. Every push writes an int through a
// pointer, which to the compiler could be any of them, so that held in memory they would be read
// again after each push.
struct Stepper {
    Stepper(ScriptInst& running, int steps_left)
        : result(script_result),
          top(script_stack.top),
          stack_end(script_stack.block_end()),
          steps(steps_left) {
        take_up(running);
    }

    // Makes `running`, now the top instance, the one that is stepped. The result, the stack and
    // the steps go on as they are.
    void take_up(ScriptInst& running) {
        inst = &running;
        code = running.code;
        moves = running.moves;
        current_node = node_at(running.code, running.ptr);
        state = running.state;
        argn = running.argn;
        depth = running.depth;
        // A script that has just started has not had its root checked yet. Any other position is
        // a node of the code: the instance went there, or had its positions checked after its
        // script was read again (positions.h).
        if (state != ScriptState::read) go_to(running.ptr);
        if (running.checked_whole) reserve_whole_need(running.stack_need);
    }

    void write_back() const {
        inst->ptr = ptr();
        inst->state = state;
        inst->argn = argn;
        inst->depth = depth;
        script_result = result;
        script_stack.top = top;
    }

    int ptr() const { return static_cast<int>(current_node.words - code.data()); }

    // What the current node's head says. The argument count and the move are held here; the rest
    // is read again where it is wanted, which is seldom.
    NodeHead head() const { return {current_node.kind(), current_node.value(), argc}; }

    // A script checked whole reserves room here for all that it can push from where it stands, and
    // not on entering each node. Its need counts from its root, and no point inside asks for more.
    // The reserve is bounded, so it cannot be the fault of a script that nests without end.
    void reserve_whole_need(int need) {
        if (need < stack_end - top) return;
        script_stack.top = top;
        int_list_reserve(script_stack, need);
        top = script_stack.top;
        stack_end = script_stack.block_end();
    }

    // The node at this index must lie whole inside the code.
    void go_to(int index) {
        current_node = node_at(code, index);
        argc = current_node.argc();
        move = moves[index];
    }

    // There is room for all that a node pushes from the moment it is entered.
    void push(int value) { *top++ = value; }
    int pop() { return *--top; }
    void drop(int count) { top -= count; }

    // The value of one of the current node's first `argn` arguments.
    int argument(int n) const { return top[n - argn]; }

    ScriptInst* inst = nullptr;
    ScriptCode code;
    const NodeMove* moves = nullptr;  // of the code
    StatementNode current_node;
    int argc = 0;                     // of the current node
    NodeMove move = NodeMove::block;  // of the current node
    ScriptState state = ScriptState::none;
    int argn = 0;
    int depth = 0;
    int result;
    int* top;
    const int* stack_end;
    int steps;  // "next" steps left before the next pause
};

// Room for the position of the enclosing node, a node's own values and a few to spare.
inline int room_for(StatementNode node) {
    return saved_position_values + node.argc() + spare_stack_values;
}

inline bool has_room(const Stepper& step, int count) {
    return count < step.stack_end - step.top;
}

// Only a node that contains itself takes the stepper deeper than the code has words, or fills the
// stack to its bound. Both are looked at on entering each node, and not only when the stack grows,
// so that the fault comes at the same node whatever room the stack was given before, by this
// script or by one that was read whole.
inline void reserve_for(Stepper& step, StatementNode node) {
    if (step.depth > std::ssize(step.code) ||
        step.top - script_stack.block.data() > max_stack_values) {
        script_fault("statements nest without end");
    }
    const int count = room_for(node);
    if (has_room(step, count)) return;

    script_stack.top = step.top;
    int_list_reserve(script_stack, count);
    step.top = script_stack.top;
    step.stack_end = script_stack.block_end();
}

// The node at this index, of which only the kind and the value may be read.
inline StatementNode checked_node_start(ScriptCode code, int index) {
    if (!has_node_start(code, index)) script_fault("statement {} is outside the script", index);
    return node_at(code, index);
}

inline void check_argument_list(ScriptCode code, int index) {
    if (!has_whole_node(code, index)) {
        script_fault("arguments of {} are outside the script", index);
    }
}

// Whether the stepper checks each node that it enters against the end of the code and reserves
// stack room for it. It need do neither for a script checked whole when it was read: every node
// inside the code and a stack need that is known and reserved at once (ScriptCacheEntry). Any other
// script is run with the checks, which fail at the node and with the message that they always did.
enum class NodeChecks { each_node, none };

template <NodeChecks checks>
StatementNode node_to_enter(ScriptCode code, int index) {
    if constexpr (checks == NodeChecks::each_node) return checked_node_start(code, index);
    return node_at(code, index);
}

template <NodeChecks checks>
void read_root(Stepper& step) {
    const StatementNode root = node_to_enter<checks>(step.code, step.inst->ptr);
    if (root.kind() != NodeKind::flow) {
        script_fault("Root script command not flow, but {}", to_int(root.kind()));
    }
    if constexpr (checks == NodeChecks::each_node) check_argument_list(step.code, step.inst->ptr);
    step.go_to(step.inst->ptr);
    if constexpr (checks == NodeChecks::each_node) reserve_for(step, root);
    step.argn = 0;
    step.result = 0;
    step.state = ScriptState::next;
}

// Gives the current node the value of its next argument.
inline void take_argument(Stepper& step, int value) {
    step.push(value);
    ++step.argn;
    const bool decides = step.argn >= step.argc || chooses_arguments(step.move);
    step.state = decides ? ScriptState::next : ScriptState::doarg;
}

template <NodeChecks checks>
void enter_node(Stepper& step, int index) {
    if constexpr (checks == NodeChecks::each_node) check_argument_list(step.code, index);
    if constexpr (checks == NodeChecks::each_node) reserve_for(step, node_at(step.code, index));
    step.push(step.ptr());
    step.push(step.argn);
    ++step.depth;
    step.go_to(index);
    step.argn = 0;
    step.result = 0;
    step.state = step.argc > 0 ? ScriptState::doarg : ScriptState::next;
}

// Goes back to the enclosing node. At the root the script is done, and the result is false.
inline bool leave_node(Stepper& step) {
    if (--step.depth < 0) {
        step.state = ScriptState::done;
        return false;
    }
    step.argn = step.pop();
    step.go_to(step.pop());
    return true;
}

// Works out an operator tree (expressions.h) in one move, when the stepper would not pause before
// any of its operators' steps. Tells whether it did.
inline bool take_operator_tree(Stepper& step, int index) {
    const int operators = step.inst->operator_steps[index];
    if (operators == 0 || step.steps < operators) return false;
    step.steps -= operators;
    const StatementNode node = node_at(step.code, index);
    step.result = operators == 1 ? evaluate_operator_of_leaves(*step.inst, step.code.data(), node)
                                 : evaluate_operator_tree(*step.inst, step.code.data(),
                                                          step.inst->operator_steps, node);
    take_argument(step, step.result);
    return true;
}

// Evaluates arguments, and theirs in turn, until some node has a decision to make.
template <NodeChecks checks>
void eval_args(Stepper& step) {
    do {
        const int index = step.current_node.argument_index(step.argn);
        const StatementNode child = node_to_enter<checks>(step.code, index);
        const int value = child.value();
        switch (step.moves[index]) {
            case NodeMove::number: take_argument(step, value); break;
            case NodeMove::global:
                if (!is_index(value, global)) script_fault("Illegal global variable id {}", value);
                take_argument(step, global[value]);
                break;
            case NodeMove::local: take_argument(step, script_local(*step.inst, value)); break;
            case NodeMove::not_a_statement:
                script_fault("Illegal statement type {}", to_int(child.kind()));
            case NodeMove::math_operator:
                // Only a script checked whole has the table of operator trees.
                if (checks == NodeChecks::none && take_operator_tree(step, index)) break;
                enter_node<checks>(step, index);
                break;
            default: enter_node<checks>(step, index); break;
        }
    } while (step.state == ScriptState::doarg);
}

// Hands the finished node's value to the enclosing one.
inline void return_value(Stepper& step) {
    if (leave_node(step)) take_argument(step, step.result);
}

// Leaves the current node, which must hold no values, and then nodes up to and including the
// `blocks`th "do" block around it.
inline void unwind_levels(Stepper& step, int blocks) {
    while (blocks > 0) {
        if (!leave_node(step)) return;
        if (step.head().is(FlowId::do_block)) --blocks;
        step.drop(values_kept_by(step.head(), step.argn));
    }
    return_value(step);
}

// Finishes the current node, with the value 0.
inline void drop_command_args(Stepper& step) {
    step.drop(step.argn);
    step.result = 0;
    step.state = ScriptState::returning;
}

// Moves the values of an operator or a command to command_args.
inline void pop_command_args(Stepper& step) {
    if (step.argn > max_command_args) script_fault("too many arguments: {}", step.argn);
    step.drop(step.argn);
    // Most operators take two values; they are spared the loop.
    if (step.argn == 2) {
        command_args[0] = step.top[0];
        command_args[1] = step.top[1];
        return;
    }
    for (int n = 0; n < step.argn; ++n) command_args[n] = step.top[n];
}

}  // namespace keldrave
