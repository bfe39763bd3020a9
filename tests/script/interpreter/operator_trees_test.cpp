// Operator trees worked out in one move, in code whose nodes lie in any order and share their
// operands: each script must do what the stepper does when it goes through every node.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "script/cache.h"
#include "script/code.h"
#include "script/engine.h"
#include "script/interpreter/interpreter.h"
#include "script/value_stack.h"
#include "script/variables.h"
#include "support/backend/scripted_window.h"

namespace keldrave::test {
namespace {

// A node, with its arguments by their place in the list of nodes.
struct Node {
    NodeKind kind = NodeKind::noop;
    int value = 0;
    std::vector<int> args;
};

enum class Order { parents_first, children_first };

struct Layout {
    Ints code;
    std::vector<int> index;  // of each node in the code
};

// Lays out the nodes that the first one, the root, reaches, each once: a node before its arguments
// or after them, but the root always at word 0.
Layout lay_out(const std::vector<Node>& nodes, Order order) {
    std::vector<int> placed;
    std::vector<bool> seen(nodes.size());
    std::vector<std::pair<int, std::size_t>> path = {{0, 0}};  // a node, and its arguments walked
    seen[0] = true;
    while (!path.empty()) {
        auto& [node, walked] = path.back();
        if (walked == nodes[node].args.size()) {
            if (order == Order::children_first && node != 0) placed.push_back(node);
            path.pop_back();
            continue;
        }
        const int arg = nodes[node].args[walked++];
        if (seen[arg]) continue;
        seen[arg] = true;
        if (order == Order::parents_first) placed.push_back(arg);
        path.emplace_back(arg, 0);
    }
    placed.insert(placed.begin(), 0);

    Layout layout{.index = std::vector<int>(nodes.size(), -1)};
    int words = 0;
    for (const int node : placed) {
        layout.index[node] = words;
        words += StatementNode::head_words + static_cast<int>(nodes[node].args.size());
    }
    for (const int node : placed) {
        const Node& it = nodes[node];
        layout.code.insert(layout.code.end(),
                           {to_int(it.kind), it.value, static_cast<int>(it.args.size())});
        for (const int arg : it.args) layout.code.push_back(layout.index[arg]);
    }
    return layout;
}

struct Script {
    std::vector<Node> nodes = {{NodeKind::flow, to_int(FlowId::do_block), {}}};

    int add(Node node) {
        nodes.push_back(std::move(node));
        return static_cast<int>(nodes.size()) - 1;
    }
    int number(int value) { return add({NodeKind::number, value, {}}); }
    int math(MathOp op, int a, int b) { return add({NodeKind::math, to_int(op), {a, b}}); }
    void note(int value) {
        const int command = add({NodeKind::command, to_int(CommandId::show_debug_number), {value}});
        nodes[0].args.push_back(command);
    }
};

// Chains and trees of additions, by the number of their operators below each node.
std::vector<int> chain_links(Script& script, int count) {
    std::vector<int> links = {script.number(1)};
    for (int n = 0; n < count; ++n)
        links.push_back(script.math(MathOp::add, links.back(), links[0]));
    return links;
}

std::vector<int> doubling_levels(Script& script, int levels) {
    std::vector<int> below = {script.number(1)};
    for (int n = 0; n < levels; ++n)
        below.push_back(script.math(MathOp::add, below.back(), below.back()));
    return below;
}

TEST(OperatorTreeSteps, BelongToTheNodeWhereverItLies) {
    struct Case {
        const char* what;
        Script script;
        std::vector<std::pair<int, int>> steps;  // a node, and its entry
    };
    std::vector<Case> cases;
    {
        Script script;
        const std::vector<int> seven = chain_links(script, 7);
        script.note(seven[7]);
        const int again = script.math(MathOp::multiply, seven[7], script.number(1));
        script.note(again);
        cases.push_back({"a chain too high, named again by a later operator",
                         script,
                         {{seven[1], 1}, {seven[6], 6}, {seven[7], 0}, {again, 0}}});
    }
    {
        Script script;
        const std::vector<int> levels = doubling_levels(script, 40);
        script.note(levels[40]);
        script.note(levels[5]);
        cases.push_back({"both operands one node, each counted every time it runs",
                         script,
                         {{levels[1], 1},
                          {levels[3], 7},
                          {levels[5], 31},
                          {levels[6], 63},
                          {levels[7], 0},
                          {levels[33], 0},
                          {levels[40], 0}}});
    }
    {
        Script script;
        const std::vector<int> links = chain_links(script, 300);
        script.note(links[300]);
        cases.push_back({"a long chain", script, {{links[6], 6}, {links[7], 0}, {links[300], 0}}});
    }
    for (const Case& test : cases) {
        for (const Order order : {Order::parents_first, Order::children_first}) {
            SCOPED_TRACE(
                testing::Message()
                << test.what
                << (order == Order::parents_first ? ", parents first" : ", children first"));
            const Layout layout = lay_out(test.script.nodes, order);
            ASSERT_TRUE(every_node_inside(layout.code));
            const std::vector<std::uint8_t> steps = operator_tree_steps(layout.code);
            for (const auto& [node, entry] : test.steps) {
                EXPECT_EQ(int{steps[layout.index[node]]}, entry) << "node " << node;
            }
        }
    }
}

// The results of one run of a script, and what it had done each time it looked at the close
// button: the running instance, the value stack and the values noted so far.
struct Outcome {
    Ints notes;
    Texts errors;
    std::vector<Ints> looks;
};

class OperatorTrees : public Engine {
protected:
    // Found whole when it is read, the script runs on the stepper without checks, and works its
    // trees out in one move; otherwise it runs with the checks on every node, and without trees.
    Outcome run_as(const Ints& code, bool found_whole) {
        unload_all_scripts();
        global = {};
        notes.clear();
        put_script(1, {.raw_code = code});
        Outcome run;
        scripted_window.on_close_check = [&] {
            if (!any_script_runs()) return run.looks.push_back({});
            const ScriptInst& inst = running_script();
            run.looks.push_back({inst.ptr, inst.argn, inst.depth, to_int(inst.state),
                                 script_stack.size(), static_cast<int>(notes.size())});
        };
        run.errors = errors_of([&] {
            const std::optional<int> slot = load_script_file(1);
            ASSERT_TRUE(slot);
            ASSERT_TRUE(script_cache[*slot].checked_whole);
            if (!found_whole) {
                script_cache[*slot].checked_whole = false;
                script_cache[*slot].operator_steps.clear();
            }
            if (call_script(1, {})) run_interpreter();
        });
        scripted_window.on_close_check = nullptr;
        run.notes = notes;
        return run;
    }
};

TEST_F(OperatorTrees, DoWhatTheStepperDoesInEveryLayout) {
    struct Case {
        const char* what;
        Script script;
        Ints notes;
        std::size_t looks;  // the pauses, and one after each command
        std::vector<Order> orders = {Order::parents_first, Order::children_first};
    };
    std::vector<Case> cases;
    {
        Script shared;
        const int seven = chain_links(shared, 7).back();
        shared.note(seven);
        shared.note(shared.math(MathOp::multiply, seven, shared.number(1)));
        shared.note(shared.math(MathOp::add, seven, shared.number(1)));
        cases.push_back({"a subtree of seven additions used three times", shared, {8, 8, 9}, 3});
    }
    {
        Script long_chain;
        long_chain.note(chain_links(long_chain, 300).back());
        cases.push_back({"300 additions", long_chain, {301}, 1});
    }
    {
        // 2^28 - 1 operators, the note and the block's two steps: 2^28 + 2 steps. A pause comes
        // before every 4097th, as the step held up by one comes first after it and 4096 follow.
        Script doubled;
        doubled.note(doubling_levels(doubled, 28).back());
        // Its two layouts differ only in the order of the levels, and each run is long.
        cases.push_back({"a tree whose two operands are one node at each of 28 levels",
                         doubled,
                         {1 << 28},
                         ((1 << 28) + 2) / 4097 + 1,
                         {Order::children_first}});
    }
    for (const Case& test : cases) {
        for (const Order order : test.orders) {
            SCOPED_TRACE(
                testing::Message()
                << test.what
                << (order == Order::parents_first ? ", parents first" : ", children first"));
            const Ints code = lay_out(test.script.nodes, order).code;
            const Outcome checked = run_as(code, false);
            const Outcome whole = run_as(code, true);
            EXPECT_EQ(whole.notes, test.notes);
            EXPECT_EQ(whole.errors, Texts{});
            EXPECT_EQ(whole.looks.size(), test.looks);
            EXPECT_EQ(checked.notes, whole.notes);
            EXPECT_TRUE(checked.looks == whole.looks);
        }
    }
}

}  // namespace
}  // namespace keldrave::test
