#include "script/interpreter/positions.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "core/base/int_list.h"
#include "core/base/numbers.h"
#include "script/fault.h"
#include "script/value_stack.h"

namespace keldrave {

namespace {

[[noreturn]] void not_a_node_here(int index) {
    script_fault("statement {} is outside the script", index);
}

// The node at `index`, when the stepper could stand on it: one that it goes into, and that lies
// whole inside the code.
NodeHead node_stood_on(ScriptCode code, int index) {
    if (!has_node_start(code, index) || !is_entered(node_at(code, index).kind())) {
        not_a_node_here(index);
    }
    if (!has_whole_node(code, index)) script_fault("arguments of {} are outside the script", index);
    return node_at(code, index).head();
}

// Whether the current node's count of arguments so far suits its state.
bool fits_state(const ScriptInst& inst, const NodeHead& node) {
    switch (inst.state) {
        case ScriptState::next: return in_range(inst.argn, 0, node.argc);
        case ScriptState::doarg: return in_range(inst.argn, 0, node.argc - 1);
        default: return true;
    }
}

// The values of the current node's arguments that lie on the stack: none once it has its value.
int values_held(const ScriptInst& inst, const NodeHead& node) {
    switch (inst.state) {
        case ScriptState::next: return values_evaluated_by(node, inst.argn);
        case ScriptState::doarg: return values_kept_by(node, inst.argn);
        default: return 0;
    }
}

}  // namespace

void check_positions(ScriptInst& inst) {
    inst.read_again = false;
    if (inst.state == ScriptState::read) return;  // the root is checked as it is read

    const ScriptCode code = inst.code;
    const std::span<const int> stack = script_stack.values();
    const std::size_t base = std::min(static_cast<std::size_t>(inst.stack_base), stack.size());
    const std::span<const int> values = stack.subspan(base);

    // From the instance's own node outwards; `left` is how many of its values lie below that
    // node's.
    int index = inst.ptr;
    const NodeHead node = node_stood_on(code, index);
    if (!fits_state(inst, node)) not_a_node_here(index);
    int left = static_cast<int>(values.size()) - values_held(inst, node);
    if (left < 0) not_a_node_here(index);
    // How far up from the instance's base each node could fill the stack with its own values.
    int furthest = left + node.argc;

    for (int levels = inst.depth; levels > 0; --levels) {
        if (left < saved_position_values) not_a_node_here(index);
        const int outer = values[left - 2];
        const int outer_argn = values[left - 1];
        left -= saved_position_values;
        const NodeHead outer_node = node_stood_on(code, outer);
        if (!in_range(outer_argn, 0, outer_node.argc - 1) ||
            node_at(code, outer).argument_index(outer_argn) != index) {
            not_a_node_here(index);
        }
        left -= values_kept_by(outer_node, outer_argn);
        if (left < 0) not_a_node_here(outer);
        furthest = std::max(furthest, left + outer_node.argc);
        index = outer;
    }
    if (index != 0 || left != 0) not_a_node_here(index);

    // The stepper with checks reserves room for a node's values as it enters the node, and these
    // were entered in the code that the instance ran in.
    if (!inst.checked_whole) {
        const auto wanted =
            static_cast<int>(base) + furthest + spare_stack_values - script_stack.size();
        if (wanted > 0) int_list_reserve(script_stack, wanted);
    }
}

}  // namespace keldrave
