// Operator trees, such as `n - 1`, `i < 10` or `(a + i * 3) % 7` (code.h): most arithmetic in a
// script is made of them, and the stepper works each out in one move instead of entering every
// operator, taking its two values and coming back.
//
// What it keeps: each operator runs when and as its own move would have run it, depth first and
// left to right, with the same operands and the same value of the result register (which holds the
// value of the last operator that a node got back from, or 0), and command_args ends with the last
// operator's operands. A variable's faults come in the same order. The tree counts as the steps
// that its operators would have been, and is worked out in one move only when none of them would
// have been held up by a pause: with the debugger on there is no step to spare before the pause,
// and the operators are stepped through as before.
#pragma once

#include <array>
#include <cstdint>

#include "script/code.h"
#include "script/command_table.h"
#include "script/fault.h"
#include "script/instances.h"
#include "script/interpreter/operators.h"
#include "script/variables.h"

namespace keldrave {

inline int global_value(int id) {
    if (!is_index(id, global)) script_fault("Illegal global variable id {}", id);
    return global[id];
}

// A number's or a variable's value, with the faults of the stepper's own evaluation.
inline int leaf_value(const ScriptInst& inst, StatementNode leaf) {
    const int value = leaf.value();
    if (leaf.kind() == NodeKind::number) return value;
    if (leaf.kind() == NodeKind::local) return script_local(inst, value);
    return global_value(value);
}

inline int run_operator(const ScriptInst& inst, StatementNode node, int a, int b, int result) {
    command_args[0] = a;
    command_args[1] = b;
    return script_math(inst, static_cast<MathOp>(node.value()), a, b, result);
}

// The value of an operator of leaves.
inline int evaluate_operator_of_leaves(const ScriptInst& inst, const int* code,
                                       StatementNode node) {
    const int a = leaf_value(inst, StatementNode{code + node.argument_index(0)});
    const int b = leaf_value(inst, StatementNode{code + node.argument_index(1)});
    constexpr int unset_result = 0;
    return run_operator(inst, node, a, b, unset_result);
}

// The value of an operator tree. `operator_steps` is the script's table: an operand that is not a
// leaf begins a lower tree of its own, and its entry tells whether that is an operator of leaves
// (1) or a larger tree. `result` is what the result register holds: the value of the last operand
// that was an operator, or 0.
[[gnu::flatten, gnu::noinline]] inline int evaluate_operator_tree(
    const ScriptInst& inst, const int* code, const std::uint8_t* operator_steps,
    StatementNode node) {
    int result = 0;
    // The operand's own kind tells an operator from a leaf, the kinds most often met first.
    const auto operand_value = [&](int n) {
        const int index = node.argument_index(n);
        const StatementNode operand{code + index};
        const NodeKind kind = operand.kind();
        if (kind == NodeKind::number) return operand.value();
        if (kind == NodeKind::math) {
            result = operator_steps[index] == 1
                         ? evaluate_operator_of_leaves(inst, code, operand)
                         : evaluate_operator_tree(inst, code, operator_steps, operand);
            return result;
        }
        if (kind == NodeKind::local) return script_local(inst, operand.value());
        return global_value(operand.value());
    };
    const int a = operand_value(0);
    const int b = operand_value(1);
    return run_operator(inst, node, a, b, result);
}

}  // namespace keldrave
