/*
 * Describes where scripts stand as one line of nested statements, from a script's root to its
 * current node. An instance holds just its current node; the value stack keeps the position and
 * values of the nodes around it. The walk therefore starts at the top instance's current node,
 * takes entries off a view of the stack and puts each enclosing node before the text so far. One
 * StackWalk serves all the instances, so those above the wanted one must be walked too, even
 * though their text is dropped. An entry that does not fit is reported and ends the walk with the
 * text gathered by then.
 */
#include "script/debugger/state_text.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string_view>

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "data/general/script_names.h"
#include "script/errors.h"
#include "script/instances.h"
#include "script/value_stack.h"
#include "script/variables.h"

namespace keldrave {

namespace {

// switch_mark puts this last and enclose tests for it with ends_with, so nothing may be added
// after it.
constexpr std::string_view default_case_mark = " else";

// It is built from its end, and deep nesting makes it long.
using Text = std::deque<char>;

// One node on the way from the current one out to the root.
struct Level {
    NodeHead node;
    // Counts from 0: for an enclosing node it is the argument that the walk came out of, and equal
    // to argc it means that none are left.
    int argn = 0;
    // A view into the value stack, valid only while the stack stays unchanged.
    std::span<const int> values;
    bool is_root = false;
    bool encloses_do_block = false;

    bool has_arguments_left() const { return argn < node.argc; }
    bool is_at_last_argument() const { return argn == node.argc - 1; }
};

// The part of the value stack that the walk has not passed yet.
struct StackWalk {
    std::span<const int> rest;

    // Reports it when there are not that many.
    std::optional<std::span<const int>> take(int count) {
        const int size = static_cast<int>(rest.size());
        // Refuses a negative count as well as one larger than what is left.
        if (!in_range(count, 0, size)) {
            Scripterr("state corrupt; stack underflow {}", wrapping_sub(count, size));
            return std::nullopt;
        }
        // Taking 3 of 10 values gives the last 3, in the order in which they were pushed, and
        // leaves 7.
        const std::span<const int> taken = rest.last(count);
        rest = rest.first(size - count);
        return taken;
    }
};

std::string flow_name(int id) {
    switch (static_cast<FlowId>(id)) {
        case FlowId::do_block: return "do";
        case FlowId::set_return: return "return";
        case FlowId::if_statement: return "if";
        case FlowId::then_block: return "then";
        case FlowId::else_block: return "else";
        case FlowId::for_loop: return "for";
        case FlowId::while_loop: return "while";
        case FlowId::break_blocks: return "break";
        case FlowId::continue_blocks: return "continue";
        case FlowId::exit_script: return "exit";
        case FlowId::exit_returning: return "exitreturn";
        case FlowId::switch_statement: return "switch";
    }
    // Reached by an id that is not in the enum, since the switch has no default.
    return fmt::format("flow{}", id);
}

std::string operator_name(int op) {
    // Each name's place is its operator's number, so the order matters: 2 is "mod", 22 is "^^",
    // and 23 falls back to "math23".
    constexpr std::array names = {
        "random", "exponent", "mod",   "divide", "multiply", "subtract", "add", "xor",
        "or",     "and",      "equal", "!equal", "<<",       ">>",       "<=",  ">=",
        "setvar", "inc",      "dec",   "not",    "&&",       "||",       "^^",
    };
    return is_index(op, names) ? names[op] : fmt::format("math{}", op);
}

std::string node_name(const Level& level, int script_id, int args) {
    const int value = level.node.value;
    // The outermost block is the script itself, so it carries the script's name in place of "do".
    if (level.is_root && level.node.is(FlowId::do_block)) return get_script_name(script_id);
    switch (level.node.kind) {
        case NodeKind::number: return std::to_string(value);
        case NodeKind::flow: return flow_name(value);
        case NodeKind::global: return fmt::format("global{}", value);
        case NodeKind::local: return local_var_name(value, args);
        case NodeKind::math: return operator_name(value);
        case NodeKind::command: return fmt::format("cmd{}", value);
        case NodeKind::script_call: return get_script_name(value);
        case NodeKind::noop: break;
    }
    return fmt::format("kind{}", to_int(level.node.kind));
}

// The flow statements that read like a call.
bool is_function_like(const NodeHead& node) {
    return node.is(FlowId::set_return) || node.is(FlowId::break_blocks) ||
           node.is(FlowId::continue_blocks) || node.is(FlowId::exit_script) ||
           node.is(FlowId::exit_returning);
}

std::string switch_mark(const Level& level) {
    // No value is held yet while the switch is still working out what to compare, at argument 0.
    if (level.values.empty()) return level.argn == 0 ? ":" : "";
    std::string value = fmt::format("({})", level.values[0]);
    if (!level.has_arguments_left()) return value;
    // The last argument is the default block. For the others, a "do" inside means that a case's
    // body runs, and anything else that a case's value is being worked out: "switch(5) case()"
    // against "switch(5) case:".
    if (level.is_at_last_argument()) return value + std::string(default_case_mark);
    return value + (level.encloses_do_block ? " case()" : " case:");
}

// What follows the name of a flow statement, in place of a count of its arguments.
std::string flow_mark(const Level& level) {
    const NodeHead& node = level.node;
    if (node.kind != NodeKind::flow) return "";
    if (node.is(FlowId::switch_statement)) return switch_mark(level);
    if (is_function_like(node)) return level.argn == 0 && level.has_arguments_left() ? ":" : "";
    // The last argument of a loop is its body, so "while()" says that play is inside it; in the
    // earlier arguments the loop gets the usual count.
    if (node.is_loop()) return level.is_at_last_argument() ? "()" : "";
    if (node.is(FlowId::if_statement)) {
        // Past argument 0 the condition is settled and one of the branches runs.
        return level.argn > 0 && level.has_arguments_left() ? "()" : "";
    }
    // Of the blocks, only one without any statements is marked.
    return node.argc == 0 ? "()" : "";
}

// The values of a node that is about to act on them.
std::string evaluated_values_text(const Level& level, int args) {
    const NodeHead& node = level.node;
    const bool is_for_test = node.is(FlowId::for_loop) && level.argn == to_int(ForArg::body);
    const bool is_called = node.kind != NodeKind::flow || is_function_like(node);
    // Values are shown once a call or an operator has all of them, or when a "for" has reached its
    // body argument. Other control statements show none.
    if (!is_for_test && (!is_called || level.has_arguments_left())) return "";

    // The first value of these is the id of a variable, so it is shown by name: setting global 5
    // to 12 reads "(global5,12)".
    const bool begins_with_variable = is_for_test || node.is(MathOp::set_variable) ||
                                      node.is(MathOp::increase) || node.is(MathOp::decrease);
    std::string list;
    for (const int value : level.values) {
        if (!list.empty()) {
            list += fmt::format(",{}", value);
        } else {
            list = begins_with_variable ? var_id_name(value, args) : std::to_string(value);
        }
    }
    return fmt::format("({})", list);
}

void prepend(Text& text, std::string_view start) {
    text.insert(text.begin(), start.begin(), start.end());
}

// Puts a node before the text of the nodes inside it.
void enclose(Text& text, const Level& level, const std::string& name) {
    const std::string mark = flow_mark(level);
    if (mark.ends_with(default_case_mark)) {
        constexpr std::size_t name_of_block = 2;  // "else" stands in for its "do"
        // An inner "do:2/3 " loses its first two letters, and the text becomes "switch(5) else:2/3
        // ". The smaller length covers a switch that is itself the current node, with no text
        // after it yet.
        text.erase(text.begin(), text.begin() + std::min(name_of_block, text.size()));
        prepend(text, name + mark);
    } else if (!mark.empty() || !level.has_arguments_left()) {
        prepend(text, name + mark + " ");
    } else if (level.node.argc == 1) {
        prepend(text, name + ": ");
    } else {
        // Shown counting from 1: argn 1 of 3 arguments reads "do:2/3 ".
        prepend(text, fmt::format("{}:{}/{} ", name, level.argn + 1, level.node.argc));
    }
}

// Whether the instance stands before a "next" step, with its node's values still on the stack.
bool is_about_to_step(const ScriptInst& inst) {
    return &inst == &running_script() && inst.state == ScriptState::next;
}

std::optional<Level> current_level(const ScriptInst& inst, StackWalk& walk) {
    const NodeHead node = read_node_head(inst.code, inst.ptr);
    // In the other case nothing is taken, which succeeds with an empty span even on an empty
    // stack.
    const auto values =
        walk.take(is_about_to_step(inst) ? values_evaluated_by(node, inst.argn) : 0);
    if (!values) return std::nullopt;
    return Level{.node = node, .argn = inst.argn, .values = *values};
}

std::optional<Level> pop_enclosing_node(ScriptCode code, const Level& inner, StackWalk& walk) {
    // The saved position lies above the node's own values and must come off first, because it
    // tells which node it is and how many values that keeps.
    const auto position = walk.take(saved_position_values);
    if (!position) return std::nullopt;
    const NodeHead node = read_node_head(code, position->front());
    const int argn = position->back();
    const auto values = walk.take(values_kept_by(node, argn));
    if (!values) return std::nullopt;
    return Level{.node = node,
                 .argn = argn,
                 .values = *values,
                 .encloses_do_block = inner.node.is(FlowId::do_block)};
}

// Puts the instance's statements around `text`. False when the walk cannot go on.
bool walk_instance(ScriptInst& inst, StackWalk& walk, Text& text) {
    // Comes before any node is read, since the walk reads its nodes from the script's code.
    const CompiledScript* script = reload_script_if_evicted(inst, CountUse::no);
    if (script == nullptr) return false;

    std::optional<Level> level = current_level(inst, walk);
    // Goes in before the node's name, so that the name then lands in front of the values.
    if (level && is_about_to_step(inst)) prepend(text, evaluated_values_text(*level, script->args));
    // A depth of 2 visits three nodes: the current one, the one around it and the root at 0.
    for (int depth = inst.depth; level; --depth) {
        level->is_root = depth <= 0;
        enclose(text, *level, node_name(*level, inst.id, script->args));
        if (level->is_root) return true;
        level = pop_enclosing_node(inst.code, *level, walk);
    }
    // Reached when the stack ran short before the root.
    return false;
}

Text walk_instances(int wanted) {
    // Asking for the top instance gives the whole chain of calls, with the lowest script first in
    // the text.
    const bool wants_all = wanted == nowscript;
    const int lowest = wants_all ? 0 : wanted;
    StackWalk walk{script_stack.values()};
    Text text;
    for (int index = nowscript; index >= lowest; --index) {
        // Drops the text of the instance above, so that only the wanted one's remains at the end.
        if (!wants_all) text.clear();
        if (!walk_instance(script_insts[index], walk, text)) return text;
    }
    // Only a walk down to instance 0 must use up the stack; one that ends higher leaves the values
    // of the instances below.
    if (lowest == 0 && !walk.rest.empty()) {
        Scripterr("state corrupt; stack garbage {}", walk.rest.size());
    }
    return text;
}

}  // namespace

std::string script_state_text(int instance) {
    if (!any_script_runs()) return "";
    // An index off the stack counts as the top one and so gives the text for all.
    const Text text = walk_instances(in_range(instance, 0, nowscript) ? instance : nowscript);
    // Loading the other scripts for the walk can push the running one out of the cache, and it has
    // to be there when play goes on.
    if (any_script_runs()) reload_script_if_evicted(running_script(), CountUse::no);
    // enclose leaves a blank after most nodes, which would otherwise end the text.
    return without_outer_blanks(std::string(text.begin(), text.end()));
}

std::string local_var_name(int index, int args) {
    // Tested before the comparison below, where the mark for an unknown count would pass for a
    // number.
    if (args == unknown_arg_count) return fmt::format("local{}", index);
    if (index < args) return fmt::format("arg{}", index);
    // Arguments come first among the locals: with 2 of them, index 1 is "arg1" and index 2 is
    // "var0".
    return fmt::format("var{}", wrapping_sub(index, args));
}

std::string var_id_name(int id, int args) {
    // One number covers both sorts of variable: ids from 0 up are globals, and negative ones stand
    // for locals.
    return id >= 0 ? fmt::format("global{}", id) : local_var_name(local_index_of(id), args);
}

}  // namespace keldrave
