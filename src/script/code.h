// Compiled script code: a tree of statement nodes laid out in one array of words. A node is known
// by the index of its first word, and the root is at word 0.
//
//   word 0   kind
//   word 1   value: the number, flow id, variable, operator, command id or script id
//   word 2   argc                                  \  not in numbers and variables,
//   word 3.. the indexes of argc argument nodes    /  which are the leaves
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/base/enum_array.h"
#include "core/base/numbers.h"

namespace keldrave {

using ScriptCode = std::span<const int>;

enum class NodeKind {
    noop = 0,
    number = 1,
    flow = 2,
    global = 3,
    local = 4,
    math = 5,
    command = 6,
    script_call = 7,
};

// Any other id behaves like a "do" block that break and continue do not count.
enum class FlowId {
    do_block = 0,          // statements
    set_return = 3,        // value; the script goes on
    if_statement = 4,      // condition, then block, else block
    then_block = 5,        // statements
    else_block = 6,        // statements
    for_loop = 7,          // variable id, start, end, step, body
    while_loop = 10,       // condition, body
    break_blocks = 11,     // number of "do" blocks to leave
    continue_blocks = 12,  // number of "do" blocks to leave
    exit_script = 13,
    exit_returning = 14,    // value
    switch_statement = 15,  // value, case values and their blocks, perhaps a default block
};

// The arguments of a "for", by position.
enum class ForArg { variable, start, end, step, body, count };

enum class MathOp {
    random = 0,
    exponent = 1,
    mod = 2,
    divide = 3,
    multiply = 4,
    subtract = 5,
    add = 6,
    bit_xor = 7,
    bit_or = 8,
    bit_and = 9,
    equal = 10,
    not_equal = 11,
    less = 12,
    greater = 13,
    less_or_equal = 14,
    greater_or_equal = 15,
    set_variable = 16,
    increase = 17,
    decrease = 18,
    logical_not = 19,
    logical_and = 20,
    logical_or = 21,
    logical_xor = 22,
};

constexpr bool is_leaf(NodeKind kind) {
    return kind == NodeKind::number || kind == NodeKind::global || kind == NodeKind::local;
}

// Whether the stepper goes into a node of this kind when it comes to it as an argument, rather than
// taking its value or stopping with a fault.
constexpr bool is_entered(NodeKind kind) {
    return kind == NodeKind::flow || kind >= NodeKind::math;
}

// The words that say what a node is.
struct NodeHead {
    NodeKind kind = NodeKind::noop;
    int value = 0;
    int argc = 0;

    bool is(FlowId id) const { return kind == NodeKind::flow && value == to_int(id); }
    bool is(MathOp op) const { return kind == NodeKind::math && value == to_int(op); }
    bool is_loop() const { return is(FlowId::for_loop) || is(FlowId::while_loop); }
};

// A view of one node. It checks nothing: ask has_node_start and has_whole_node first.
struct StatementNode {
    static constexpr int leaf_words = 2;
    static constexpr int head_words = 3;

    const int* words = nullptr;

    NodeKind kind() const { return static_cast<NodeKind>(words[0]); }
    int value() const { return words[1]; }
    int argc() const { return words[2]; }
    int argument_index(int n) const { return words[head_words + n]; }
    NodeHead head() const { return {kind(), value(), argc()}; }
};

inline StatementNode node_at(ScriptCode code, int index) {
    return {code.data() + index};
}

// For any index at all: words outside the code read as 0.
inline NodeHead read_node_head(ScriptCode code, std::int64_t index) {
    // Mostly the whole head lies inside, and one check does for its three words.
    if (index >= 0 && index + StatementNode::head_words <= std::ssize(code)) {
        const StatementNode node{code.data() + index};
        return {node.kind(), node.value(), is_leaf(node.kind()) ? 0 : node.argc()};
    }
    const auto kind = static_cast<NodeKind>(entry_or(code, index));
    return {kind, entry_or(code, index + 1), is_leaf(kind) ? 0 : entry_or(code, index + 2)};
}

// Whether the kind and the value of a node at this index lie inside the code.
inline bool has_node_start(ScriptCode code, int index) {
    return std::size_t{static_cast<unsigned>(index)} + StatementNode::leaf_words <= code.size();
}

// Whether its argument list does too.
inline bool has_whole_node(ScriptCode code, int index) {
    const std::size_t list = std::size_t{static_cast<unsigned>(index)} + StatementNode::head_words;
    return list <= code.size() &&
           list + static_cast<unsigned>(node_at(code, index).argc()) <= code.size();
}

// Whether every node that can be reached from the root lies inside the code: a leaf up to its
// value, any other node with its whole argument list. The interpreter's own checks on entering a
// node can then never fail, and it leaves them out. A node that some argument list names more than
// once, or that contains itself, is looked at once. Argument lists that overlap could make the look
// take time that grows with the square of the code; past a few times its size the answer is no, and
// the interpreter keeps its checks.
inline bool every_node_inside(ScriptCode code) {
    if (code.empty()) return false;
    std::size_t arguments_left = 4 * code.size();
    std::vector<bool> seen(code.size());
    std::vector<int> to_visit{0};
    while (!to_visit.empty()) {
        const int index = to_visit.back();
        to_visit.pop_back();
        if (!has_node_start(code, index)) return false;
        if (seen[static_cast<std::size_t>(index)]) continue;
        seen[static_cast<std::size_t>(index)] = true;

        const StatementNode node = node_at(code, index);
        const NodeKind kind = node.kind();
        // The interpreter stops at a node of any other kind before it reads further.
        if (!is_entered(kind)) continue;
        if (!has_whole_node(code, index)) return false;
        const auto argc = static_cast<std::size_t>(node.argc());
        if (argc > arguments_left) return false;
        arguments_left -= argc;
        for (int n = 0; n < node.argc(); ++n) to_visit.push_back(node.argument_index(n));
    }
    return true;
}

// What the stepper does with a node, by its kind and, for flow statements and operators, its
// value: as an argument, a leaf gives its value, any other node that it may go into is entered, and
// the rest are a fault; as the current node, each has a "next" step of its own. Those from
// `if_statement` on choose their arguments: they are asked for their next step after each one.
enum class NodeMove : std::uint8_t {
    number,
    global,
    local,
    not_a_statement,  // kind noop or below
    other_kind,       // entered, and a fault when it has all its arguments
    command,
    script_call,
    math_operator,
    block,  // a flow id that takes its arguments in turn and then ends: "do", "then", "else", ...
    set_return,
    // The ones that choose.
    if_statement,
    choosing_math_operator,  // "&&", "||" and the operators after them
    for_loop,
    while_loop,
    break_blocks,
    continue_blocks,
    exit_script,
    exit_returning,
    switch_statement,
    choosing_block,  // any other flow id from that of "for" on
};

constexpr bool chooses_arguments(NodeMove move) {
    return move >= NodeMove::if_statement;
}

constexpr NodeMove flow_move(int id) {
    switch (static_cast<FlowId>(id)) {
        case FlowId::set_return: return NodeMove::set_return;
        case FlowId::if_statement: return NodeMove::if_statement;
        case FlowId::for_loop: return NodeMove::for_loop;
        case FlowId::while_loop: return NodeMove::while_loop;
        case FlowId::break_blocks: return NodeMove::break_blocks;
        case FlowId::continue_blocks: return NodeMove::continue_blocks;
        case FlowId::exit_script: return NodeMove::exit_script;
        case FlowId::exit_returning: return NodeMove::exit_returning;
        case FlowId::switch_statement: return NodeMove::switch_statement;
        default: return id < to_int(FlowId::for_loop) ? NodeMove::block : NodeMove::choosing_block;
    }
}

constexpr NodeMove node_move(NodeKind kind, int value) {
    switch (kind) {
        case NodeKind::number: return NodeMove::number;
        case NodeKind::global: return NodeMove::global;
        case NodeKind::local: return NodeMove::local;
        case NodeKind::flow: return flow_move(value);
        case NodeKind::math:
            return value >= to_int(MathOp::logical_and) ? NodeMove::choosing_math_operator
                                                        : NodeMove::math_operator;
        case NodeKind::command: return NodeMove::command;
        case NodeKind::script_call: return NodeMove::script_call;
        default:
            return kind > NodeKind::script_call ? NodeMove::other_kind : NodeMove::not_a_statement;
    }
}

// The move of every word, as if a node began there; a word past the end reads as 0.
inline std::vector<NodeMove> node_moves(ScriptCode code) {
    std::vector<NodeMove> moves(code.size());
    for (std::size_t index = 0; index < code.size(); ++index) {
        const auto at = static_cast<std::int64_t>(index);
        moves[index] = node_move(static_cast<NodeKind>(code[index]), entry_or(code, at + 1));
    }
    return moves;
}

// Whether the node at this index lies whole inside the code and is an operator that takes two
// operands in turn.
inline bool takes_operands_in_turn(ScriptCode code, int index) {
    if (!has_node_start(code, index)) return false;
    const StatementNode node = node_at(code, index);
    return node.kind() == NodeKind::math && has_whole_node(code, index) && node.argc() == 2 &&
           node.value() >= 0 && node.value() < to_int(MathOp::logical_and);
}

// What a walk of the code that looks at each node once has found, by the node's index: a node is
// being looked at from the moment that the walk comes to it until its answer is noted, so that a
// node met again meanwhile contains itself.
template <typename Answer>
class NodeAnswers {
public:
    explicit NodeAnswers(ScriptCode code) : marks_(code.size()), answers_(code.size()) {}

    const Answer* known(int index) const {
        return marks_[at(index)] == Mark::known ? &answers_[at(index)] : nullptr;
    }
    bool is_being_looked_at(int index) const { return marks_[at(index)] == Mark::looking; }
    void look_at(int index) { marks_[at(index)] = Mark::looking; }
    Answer note(int index, Answer answer) {
        marks_[at(index)] = Mark::known;
        return answers_[at(index)] = answer;
    }

private:
    enum class Mark : std::uint8_t { unknown, looking, known };

    static std::size_t at(int index) { return static_cast<std::size_t>(index); }

    std::vector<Mark> marks_;
    std::vector<Answer> answers_;
};

// An operator tree: an operator of two operands that takes them in turn (from "random" to "not"),
// each operand a number, a variable or an operator tree in turn. Its height is the most operators
// on a way down from it to a leaf. The stepper works a tree of height up to
// max_operator_tree_height out in one move; a higher one it steps through, and works out the
// trees inside it. Both belong to the node, wherever it lies and however often other nodes name it.
constexpr int max_operator_tree_height = 6;

// The table gives, at the index of each node that begins such a tree, how many operators its moves
// would have run: an operand that two operators name, or one operator twice, is run each time.
// Everywhere else it holds 0, also at a node that contains itself or one that does.
//
// The heights are found by rising height, each pass taking the nodes whose operators below all got
// a lower height in the passes before; so no walk goes deeper than the greatest height, however
// long the chains of operators, and the order of the nodes in the code does not matter.
inline std::vector<std::uint8_t> operator_tree_steps(ScriptCode code) {
    // At most 2^height - 1, when both operands of every operator are one node.
    static_assert((1 << max_operator_tree_height) - 1 <= UINT8_MAX);
    std::vector<std::uint8_t> heights(code.size());  // 0: not known to begin a tree
    std::vector<std::uint8_t> steps(code.size());
    const auto at = [](int index) { return static_cast<std::size_t>(index); };

    std::vector<int> undecided;
    for (int index = 0; index < std::ssize(code); ++index) {
        if (takes_operands_in_turn(code, index)) undecided.push_back(index);
    }
    for (int height = 1; height <= max_operator_tree_height && !undecided.empty(); ++height) {
        // Whether the node has been decided: given this height, or found never to begin a tree.
        const auto decide = [&](int index) {
            const StatementNode node = node_at(code, index);
            int below = 0;
            for (int n = 0; n < 2; ++n) {
                const int operand = node.argument_index(n);
                if (!has_node_start(code, operand)) return true;
                if (is_leaf(node_at(code, operand).kind())) continue;
                if (!takes_operands_in_turn(code, operand)) return true;
                // A height given in this pass is not low enough for this one.
                const int operand_height = heights[at(operand)];
                if (operand_height == 0 || operand_height >= height) return false;
                below += steps[at(operand)];
            }
            heights[at(index)] = static_cast<std::uint8_t>(height);
            steps[at(index)] = static_cast<std::uint8_t>(1 + below);
            return true;
        };
        std::erase_if(undecided, decide);
    }
    return steps;
}

}  // namespace keldrave
