// Operators of two leaves, such as `n - 1` or `i < 10`: most arithmetic in a script is made of
// them, and the stepper evaluates each in one move instead of entering the node, taking its two
// values and coming back.
//
// What it keeps: the operator runs when its own move would have run it, with the same operands,
// the same value left in the result register and the same values left in command_args, and the
// faults of a variable come in the same order. It counts as the one step that it would have been,
// so the pauses come where they always did; with the debugger on there is no step to spare before
// the pause, and the node is stepped through as before.
#pragma once

#include "script/code.h"
#include "script/command_table.h"
#include "script/fault.h"
#include "script/instances.h"
#include "script/interpreter/operators.h"
#include "script/variables.h"

namespace keldrave {

// An operator that takes both of its arguments in turn ("random" up to "not"), and leaves as both
// of them. The code must have been found whole (every_node_inside).
inline bool is_operator_of_leaves(ScriptCode code, StatementNode node) {
    if (node.argc() != 2) return false;
    if (node.value() < 0 || node.value() >= to_int(MathOp::logical_and)) return false;
    return is_leaf(node_at(code, node.argument_index(0)).kind()) &&
           is_leaf(node_at(code, node.argument_index(1)).kind());
}

// A number's or a variable's value, with the faults of the stepper's own evaluation.
inline int leaf_value(const ScriptInst& inst, StatementNode leaf) {
    const int value = leaf.value();
    if (leaf.kind() == NodeKind::number) return value;
    if (leaf.kind() == NodeKind::local) return script_local(inst, value);
    if (!is_index(value, global)) script_fault("Illegal global variable id {}", value);
    return global[value];
}

// The value of an operator of leaves.
inline int evaluate_operator_of_leaves(const ScriptInst& inst, ScriptCode code,
                                       StatementNode node) {
    const int a = leaf_value(inst, node_at(code, node.argument_index(0)));
    const int b = leaf_value(inst, node_at(code, node.argument_index(1)));
    command_args[0] = a;
    command_args[1] = b;
    // Both operands being leaves, nothing has set the result register within the node.
    constexpr int unset_result = 0;
    return script_math(inst, static_cast<MathOp>(node.value()), a, b, unset_result);
}

}  // namespace keldrave
