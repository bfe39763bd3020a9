// The check of a whole script's code when it is read, which lets the interpreter leave out its own
// checks on each node.

#include "script/code.h"

#include "script/cache.h"
#include "script/engine.h"
#include "script/value_stack.h"

namespace keldrave::test {
namespace {

using ScriptCode = Engine;

// Many nodes inside the code whose argument lists, taken together, are far longer than it: the
// root names `nodes` of them, and each of those names `argc` times the node at `argc`.
Ints overlapping_lists(int nodes, int argc) {
    Ints code(3 + 2 * nodes + 2 * argc + 3, argc);
    code[0] = to_int(NodeKind::flow);
    code[1] = 0;
    code[2] = nodes;
    for (int n = 0; n < nodes; ++n) code[3 + n] = 3 + nodes + n;
    return code;
}

TEST(EveryNodeInside, HoldsOnlyWhenEachReachableNodeFitsInTheCode) {
    const std::pair<Ints, bool> cases[] = {
        {{}, false},
        {{2, 0, 0}, true},
        {{2, 0, 2, 0}, false},                // the list runs past the end
        {{2, 0, 1, 4, 2, 0, -1}, false},      // a list of negative length
        {{2, 0, 1, 3}, false},                // an argument at the end
        {{2, 0, 1, -1}, false},               // and before the start
        {{2, 0, 2, 5, 5, 1, 7}, true},        // one leaf named twice
        {{2, 0, 1, 6, 0, 0, 1}, false},       // a leaf that is cut off
        {{2, 0, 1, 4, 0, 8}, true},           // a noop ends the walk, as it ends the script
        {{2, 0, 1, 4, 6, 1, 1, 9}, false},    // a command whose argument lies outside
        {{2, 0, 1, 0}, true},                 // a node that contains itself still fits
        {{2, 15, 3, 6, 6, 99, 1, 0}, false},  // a switch's case outside
        {overlapping_lists(4, 20), true},
        {overlapping_lists(100, 200), false},  // too long to look through: the checks stay
    };
    for (const auto& [code, inside] : cases) {
        EXPECT_EQ(every_node_inside(code), inside) << testing::PrintToString(code);
    }
}

// A chain of `height` additions, each adding 1 to the one below, under a "do" block.
Ints additions(int height) {
    Ints code = {2, 0, 1, 4};
    for (int n = 0; n < height; ++n) {
        // The first operand of the last one is the number too.
        const int below = static_cast<int>(code.size()) + 5;
        code.insert(code.end(), {5, to_int(MathOp::add), 2, below, 0});
    }
    code.insert(code.end(), {1, 1});
    // Each operator's second operand is the number at the end.
    const int one = static_cast<int>(code.size()) - 2;
    for (int n = 0; n < height; ++n) code[4 + 5 * n + 4] = one;
    return code;
}

TEST(OperatorTreeSteps, CountTheOperatorsOfEachTreeThatOneMoveTakes) {
    const int add = to_int(MathOp::add);
    const int logical_and = to_int(MathOp::logical_and);
    struct Case {
        const char* what;
        Ints code;
        std::vector<std::pair<int, int>> steps;  // index, and its entry; all others are 0
    };
    const Case cases[] = {
        {"two leaves", {2, 0, 1, 4, 5, add, 2, 9, 11, 1, 5, 4, 0}, {{4, 1}}},
        {"an operator below another",
         {2, 0, 1, 4, 5, add, 2, 9, 14, 5, add, 2, 14, 16, 1, 4, 3, 1},
         {{4, 2}, {9, 1}}},
        {"an operand that is a command", {2, 0, 1, 4, 5, add, 2, 9, 12, 6, 1, 0, 1, 5}, {}},
        {"an operator that chooses its operands",
         {2, 0, 1, 4, 5, logical_and, 2, 9, 11, 1, 5, 1, 0},
         {}},
        {"three operands", {2, 0, 1, 4, 5, add, 3, 10, 10, 10, 1, 5}, {}},
        {"an operator that contains itself", {2, 0, 1, 4, 5, add, 2, 4, 9, 1, 1}, {}},
        {"an operand outside the code", {2, 0, 1, 4, 5, add, 2, 9, 13, 1, 1}, {}},
        {"as high as one move takes",
         additions(max_operator_tree_height),
         {{4, 6}, {9, 5}, {14, 4}, {19, 3}, {24, 2}, {29, 1}}},
        {"higher",
         additions(max_operator_tree_height + 1),
         {{9, 6}, {14, 5}, {19, 4}, {24, 3}, {29, 2}, {34, 1}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_TRUE(every_node_inside(test.code) ||
                    std::string(test.what).starts_with("an operand"));
        std::vector<std::uint8_t> expected(test.code.size());
        for (const auto& [index, steps] : test.steps) expected[index] = steps;
        EXPECT_EQ(operator_tree_steps(test.code), expected);
    }
}

// `levels` "do" blocks, each the only statement of the one around it.
Ints nested_blocks(int levels) {
    Ints code;
    for (int n = 0; n < levels; ++n) code.insert(code.end(), {2, 0, 1, 4 * (n + 1)});
    code.insert(code.end(), {2, 0, 0});
    return code;
}

TEST(ScriptStackNeed, IsThePositionsAndValuesOfTheDeepestWayDown) {
    constexpr int spare = spare_stack_values;
    const std::pair<Ints, std::optional<int>> cases[] = {
        {{2, 0, 0}, 5 + spare},                                        // room for a switch's three
        {{2, 0, 5, 8, 8, 8, 8, 8, 1, 7}, 7 + spare},                   // the leaves' values
        {{2, 0, 1, 4, 2, 0, 4, 11, 11, 11, 11, 1, 1}, 5 + 6 + spare},  // a block in a block
        {{2, 0, 2, 5, 5, 2, 0, 4, 12, 12, 12, 12, 1, 1}, 5 + 6 + spare},  // one block named twice
        {{2, 0, 2, 5, 9, 6, 1, 1, 9, 0, 3}, 5 + 5 + spare},  // a command, and a noop that stops
        {{1, 5}, spare},                                     // a root that stops the script
        {{2, 0, 1, 0}, std::nullopt},                        // a node that contains itself
        {nested_blocks(817), 818 * 5 + spare},
        {nested_blocks(818), std::nullopt},  // one block too deep
        {nested_blocks(100'000), std::nullopt},
    };
    for (const auto& [code, need] : cases) {
        ASSERT_TRUE(every_node_inside(code));
        EXPECT_EQ(script_stack_need(code), need) << testing::PrintToString(code).substr(0, 80);
    }
}

TEST_F(ScriptCode, IsCheckedWholeWhenItIsRead) {
    const Ints whole = {2, 0, 1, 3, 1, 5};
    const Ints cut_off = {2, 0, 1, 4, 1};
    const Ints without_end = {2, 0, 1, 0};
    put_script(1, {.raw_code = whole});
    put_script(2, {.raw_code = cut_off});
    put_script(3, {.raw_code = without_end});
    for (const int id : {1, 2, 3}) {
        const std::optional<int> slot = load_script_file(id);
        ASSERT_TRUE(slot);
        EXPECT_EQ(script_cache[*slot].checked_whole, id == 1);
    }
}

}  // namespace
}  // namespace keldrave::test
