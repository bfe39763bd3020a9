// The value stack that all instances share, each instance's values above those of the one below
// it. For each node that encloses the current one it holds the values of that node's arguments so
// far and then its position (ptr, argn); the current node's own values lie on top.
//
// No node ever takes more values than it has put there, whatever the code says, so the positions
// can be trusted when they come back. Only code read again after an eviction may say otherwise,
// and an instance's positions are checked against that code before it goes on.
#pragma once

#include <optional>

#include "core/base/int_list.h"
#include "script/code.h"

namespace keldrave {

extern IntList script_stack;

// ptr and argn.
constexpr int saved_position_values = 2;

// The second value of a "switch", once it has the value to look for.
enum class CaseState { searching = 0, matched = 1, falls_through = 2 };

// How many values a node keeps while its argument number `argn` is being evaluated.
inline int values_kept_by(const NodeHead& node, int argn) {
    constexpr int value_and_case_state = 2;
    return node.is(FlowId::switch_statement) && argn > 0 ? value_and_case_state : argn;
}

// How many it has once `argn` arguments have been evaluated.
inline int values_evaluated_by(const NodeHead& node, int argn) {
    return argn == 0 ? 0 : values_kept_by(node, argn - 1) + 1;
}

// Values kept free above the last that a node can put there.
constexpr int spare_stack_values = 5;

// The greatest stack need that a script may have and still reserve it whole when it starts.
constexpr int max_script_stack_need = 4096;

// The most values that a script found whole (every_node_inside) can put on the value stack above
// the point from which it runs, spare values included: for each node on the way down from the root,
// its position and its values, which are at most its argument count, or three in a "switch" (its
// value, the case state and the latest argument). Nothing when that could come to more than
// max_script_stack_need, as it could in a script with a node that contains itself. From any node
// down, a script needs no more than from its root.
std::optional<int> script_stack_need(ScriptCode code);

}  // namespace keldrave
